/*
 * Tests the playback engine by driving it through ScriptedHost, which supplies a settable clock,
 * scripted key presses and timed events, and records every bar text, stop text and window action
 * the engine asks for. Each test fills the host's list and start text and schedules events with
 * At, Hold or Tap before calling Play, because the scheduled actions only fire from Yield while
 * the engine is running. Parameterized scenarios check the second at which each entry is shown and
 * cleared, and the end sequence. Single tests cover steps aligned to whole clock seconds, seek
 * keys, the bar as a condition for keys, stopping while paused, refusals, a re-entrant start, and
 * FindStartIndex.
 */
#include "playback/playback_engine.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <ostream>

#include "platform/virtual_keys.h"
#include "scripted_host.h"

namespace trelvo {

namespace test {
// Gives gtest a readable form, {second, "text"}, for BarText values in failure messages, so a
// mismatch in the texts vectors shows the seconds and strings instead of raw bytes.
void PrintTo(const BarText& t, std::ostream* os) {
    *os << "{" << t.second << ", \"" << t.text << "\"}";
}
}  // namespace test

namespace {

using test::BarText;
using test::ScriptedHost;
using Texts = std::vector<BarText>;

// Entries are {start, end, text}. A ends at the second where B starts, so a clear and a show fall
// on the same second 5, and C lies far later.
const std::vector<SubtitleEntry> kThree = {{3, 5, "A"}, {5, 6, "B"}, {20, 22, "C"}};

// host_ keeps a reference to state_ and builds its engine on it, so state_ has to be declared
// first; members are initialized in declaration order. engine_ is the host's own engine, not a
// copy.
class PlaybackEngineTest : public ::testing::Test {
protected:
    PlaybackState state_;
    ScriptedHost host_{state_};
    PlaybackEngine& engine_ = host_.engine;
};

// One scenario: the list, the start-box text, the expected bar texts paired with the CurrentSecond
// at which each was set, and the single expected stop text.
struct ScenarioCase {
    const char* name;
    std::vector<SubtitleEntry> list;
    const char* start;
    Texts texts;
    const char* stopText;
};

class PlaybackScenarioTest : public PlaybackEngineTest,
                             public ::testing::WithParamInterface<ScenarioCase> {};

TEST_P(PlaybackScenarioTest, ShowsAndClearsAtTheRightSeconds) {
    const ScenarioCase& c = GetParam();
    host_.list = c.list;
    host_.startText = c.start;
    host_.Play();

    // Every expected list opens with {start, ""} because ShowPlayback sets an empty text as the
    // bar opens, and that text is recorded at the start second.
    EXPECT_EQ(host_.texts, c.texts);
    EXPECT_EQ(host_.stopTexts, std::vector<std::string>{c.stopText});
    // The end sequence: bar gone, main window back on top, hotkey disarmed and enabled.
    EXPECT_FALSE(host_.barOpen);
    EXPECT_FALSE(host_.mainHidden);
    // mainRaises and hotkeyEnables count EndPlayback calls, so each being 1 means the end sequence
    // ran exactly once.
    EXPECT_EQ(host_.mainRaises, 1);
    EXPECT_EQ(host_.hotkeyEnables, 1);
}

// Stop texts are hours:minutes:seconds with no padding; each one is the second at which playback
// ended, e.g. 22 gives "0:0:22".
INSTANTIATE_TEST_SUITE_P(
    Lists, PlaybackScenarioTest,
    ::testing::Values(
        // B shows a second after its start: the step at 5 was spent clearing A.
        ScenarioCase{"three_from_0",
                     kThree,
                     "0",
                     {{0, ""}, {3, "A"}, {5, ""}, {6, "B"}, {7, ""}, {20, "C"}, {22, ""}},
                     "0:0:22"},
        // A starts before 4, so playback begins with B although A would still be on screen.
        ScenarioCase{"three_from_4",
                     kThree,
                     "4",
                     {{4, ""}, {5, "B"}, {6, ""}, {20, "C"}, {22, ""}},
                     "0:0:22"},
        // Nothing starts at or after 25: playback begins with the first entry.
        ScenarioCase{"three_from_25",
                     kThree,
                     "0:25",
                     {{25, ""}, {26, "A"}, {27, ""}, {28, "B"}, {29, ""}, {30, "C"}, {31, ""}},
                     "0:0:31"},
        ScenarioCase{"one_entry", {{3, 5, "A"}}, "0", {{0, ""}, {3, "A"}, {5, ""}}, "0:0:5"},
        ScenarioCase{"end_equals_start", {{5, 5, "X"}}, "0", {{0, ""}, {5, "X"}, {6, ""}}, "0:0:6"},
        ScenarioCase{
            "negative_start", {{-2, 1, "N"}}, "-3", {{-3, ""}, {-2, "N"}, {1, ""}}, "0:0:1"}),
    trelvo::test::RowName());

// textClocks holds the host clock at each SetBarText. Starting from second 0 with the clock at
// 1000, A at second 3 falls at 1003.0 and the clear of C at second 22 falls at 1022.0.
TEST_F(PlaybackEngineTest, StepsFallOnWholeSecondsOfTheClock) {
    host_.now = 1000.3;  // rounds to 1000: the first step comes at 1001.0
    host_.list = kThree;
    host_.Play();
    ASSERT_EQ(host_.textClocks.size(), 7u);
    EXPECT_NEAR(host_.textClocks[1], 1003.0, 1e-9);  // A
    EXPECT_NEAR(host_.textClocks[3], 1006.0, 1e-9);  // B
    EXPECT_NEAR(host_.textClocks[6], 1022.0, 1e-9);  // C cleared
}

// The host reports a key as pressed on every poll while it is held, yet three seconds of holding
// move playback by only one second. The second press adds one more, so the stop text from start 0
// is "0:0:2".
TEST_F(PlaybackEngineTest, HeldSeekKeyMovesOneSecondPerPress) {
    host_.list = {{100, 101, "Z"}};
    host_.At(1000.05, [&] { state_.PauseFlag = true; });
    host_.Hold(kVkNumpad6, 1000.2, 1003.2);  // held three seconds: one second
    host_.Tap(kVkNumpad6, 1004.0);           // pressed again: another
    host_.At(1005.0, [&] { state_.StopFlag = true; });
    host_.Play();
    EXPECT_EQ(host_.stopTexts.back(), "0:0:2");
}

// The start text "-5" gives a negative start, but a backward seek does not go below 0. The check
// on CurrentSecond runs inside an event, while the engine is still paused.
TEST_F(PlaybackEngineTest, BackwardSeekStopsAtZero) {
    host_.list = {{100, 101, "Z"}};
    host_.startText = "-5";
    host_.At(1000.05, [&] { state_.PauseFlag = true; });
    host_.Tap(kVkNumpad4, 1000.5);  // -5 - 1 is below 0: 0
    host_.Tap(kVkNumpad4, 1001.0);  // at 0 it stays 0
    host_.At(1002.0, [&] {
        EXPECT_EQ(engine_.Fields().CurrentSecond, 0);
        state_.StopFlag = true;
    });
    host_.Play();
    EXPECT_EQ(host_.stopTexts.back(), "0:0:0");
}

// The four taps move the paused second from 0 to 4, yet no text is set until the pause ends. The
// first text after resuming lands within one poll interval of 1010.1, because Yield moves the
// clock by at most kPollInterval.
TEST_F(PlaybackEngineTest, SeekWhilePausedActsOnlyWhenResumed) {
    host_.list = {{3, 5, "A"}};
    host_.At(1000.05, [&] { state_.PauseFlag = true; });
    for (double t : {1001.0, 1001.3, 1001.6, 1001.9})
        host_.Tap(kVkNumpad6, t);
    host_.At(1010.1, [&] {
        EXPECT_EQ(host_.texts.size(), 1u) << "nothing shown while paused";
        state_.PauseFlag = false;  // ten seconds later
    });
    host_.Play();
    // Resuming steps at once (4 -> 5 shows A), then on the next whole second (6 clears it).
    EXPECT_EQ(host_.texts, (Texts{{0, ""}, {5, "A"}, {6, ""}}));
    EXPECT_NEAR(host_.textClocks[1], 1010.1, ScriptedHost::kPollInterval + 1e-6);
    EXPECT_NEAR(host_.textClocks[2], 1011.0, 1e-9);
}

// barOpen false makes BarEnabled return false. The test expects the forward seek to be ignored
// (the stop stays "0:0:0") and the held T not to raise the bar.
TEST_F(PlaybackEngineTest, SeekKeysNeedTheBar) {
    host_.list = {{100, 101, "Z"}};
    host_.At(1000.05, [&] {
        state_.PauseFlag = true;
        host_.barOpen = false;  // a bar that is not enabled ignores presses
    });
    host_.Tap(kVkNumpad6, 1000.5);
    host_.Hold(kVkT, 1000.5, 1000.6);
    host_.At(1001.0, [&] { state_.StopFlag = true; });
    host_.Play();
    EXPECT_EQ(host_.stopTexts.back(), "0:0:0");
    EXPECT_EQ(host_.barRaises, 0);
}

// T is held for 0.05 s, which is about five polls of 0.01 s. The bounds 4 to 7 allow for where the
// polls fall relative to the press.
TEST_F(PlaybackEngineTest, HeldTRaisesTheBarOnEveryPass) {
    host_.list = {{100, 101, "Z"}};
    host_.Hold(kVkT, 1000.5, 1000.55);
    host_.At(1001.0, [&] { state_.StopFlag = true; });
    host_.Play();
    EXPECT_GE(host_.barRaises, 4);
    EXPECT_LE(host_.barRaises, 7);
}

// The first toggle pauses at second 2, before A at 3. The toggle and StopFlag at 1008 end playback
// at "0:0:2". The only text is the opening empty one, and the bar is closed once.
TEST_F(PlaybackEngineTest, DoubleClickWhilePausedStops) {
    host_.list = kThree;
    host_.At(1002.5, [&] { state_.PauseFlag = !state_.PauseFlag; });
    host_.At(1008.0, [&] {
        state_.PauseFlag = !state_.PauseFlag;  // the click of the double-click
        state_.StopFlag = true;
    });
    host_.Play();
    EXPECT_EQ(host_.stopTexts, std::vector<std::string>{"0:0:2"});
    EXPECT_EQ(host_.texts, (Texts{{0, ""}}));
    EXPECT_EQ(host_.barCloses, 1);
}

// The LoadOutcome reaches the engine through PlayStart together with the parsed start text.
struct RefusalCase {
    const char* name;
    std::vector<SubtitleEntry> list;
    LoadOutcome load;
    const char* start;
    PlayRefusal why;
};

class PlaybackRefusalTest : public PlaybackEngineTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// A refused start must end before ShowPlayback: no bar shown, the main window not hidden, and no
// text set. state_.Subtitles still holds every entry the scripted load put there.
TEST_P(PlaybackRefusalTest, NothingIsShownAndTheMainWindowStays) {
    const RefusalCase& c = GetParam();
    host_.list = c.list;
    host_.loadOutcome = c.load;
    host_.startText = c.start;
    host_.Play();
    EXPECT_EQ(host_.refusal, c.why);
    EXPECT_EQ(host_.barShows, 0);
    EXPECT_FALSE(host_.mainHidden);
    EXPECT_EQ(state_.Subtitles.size(), c.list.size()) << "the list keeps what the load read";
    EXPECT_TRUE(host_.texts.empty());
}

// load_failed reports a malformed line even though the list holds one entry; the engine follows
// the outcome, not the list. start_overflow passes a start text too large for the engine's start
// second.
INSTANTIATE_TEST_SUITE_P(
    Starts, PlaybackRefusalTest,
    ::testing::Values(
        RefusalCase{"load_failed",
                    {{1, 2, "a"}},
                    {ReadFailureKind::MalformedLine, 2},
                    "0",
                    PlayRefusal::LoadFailed},
        RefusalCase{"empty_list", {}, {}, "0", PlayRefusal::EmptyList},
        RefusalCase{"start_overflow", kThree, {}, "99999999999", PlayRefusal::StartTimeOutOfRange}),
    trelvo::test::RowName());

// The event calls Play from inside Yield, so a second playback runs inside the first. barCloses is
// counted only while barOpen is set, so the second EndPlayback adds no close, but it does add a
// hotkey enable.
TEST_F(PlaybackEngineTest, StartInsideARunningPlaybackUnwindsBothLoops) {
    host_.list = kThree;
    host_.At(1002.5, [&] { host_.Play(); });  // X pressed during a button start
    host_.Play();
    EXPECT_EQ(host_.loads, 2);
    // The inner playback plays the whole list from the start box; the outer one then leaves at
    // its next pass and runs the end sequence again, harmlessly.
    EXPECT_EQ(host_.stopTexts, (std::vector<std::string>{"0:0:22", "0:0:22"}));
    EXPECT_EQ(host_.barCloses, 1);
    EXPECT_EQ(host_.hotkeyEnables, 2);
    EXPECT_FALSE(host_.mainHidden);
    EXPECT_EQ(host_.texts.back(), (BarText{22, ""}));
}

// FindStartIndex writes through its first argument. At 5, A (at 3) is passed over and B (at 5) is
// chosen. At 21 no entry starts at or after that second, and at -100 A qualifies.
TEST(FindStartIndex, FirstEntryStartingAtOrAfter) {
    PlaybackState state;
    ScriptedHost host(state);
    state.Subtitles = SubtitleList(kThree);
    std::int32_t index = 0;
    host.engine.FindStartIndex(index, 5);
    EXPECT_EQ(index, 1);
    host.engine.FindStartIndex(index, 21);
    EXPECT_EQ(index, 1) << "no entry qualifies: the index is left as it was";
    host.engine.FindStartIndex(index, -100);
    EXPECT_EQ(index, 0);
}

}  // namespace
}  // namespace trelvo
