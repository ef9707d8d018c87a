#include "playback/exact_playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/virtual_keys.h"
#include "scripted_host.h"

namespace trelvo {
namespace {

struct TimedText {
    std::int64_t startMs;
    std::int64_t endMs;
    std::string text;
};

// A followed player as the tests set it.
class FakePlayer : public FilmClock {
public:
    Reading reading{Status::Playing, 0, 1};
    double readAt = 0;  // the loop clock of the reading; positions move on from it at its rate
    int playPauses = 0;

    void Start(double now, double) override { readAt = now; }
    Reading Read(double now) override {
        if (now >= lookAgainAt)  // looked at: the look is done
            lookAgainAt = std::numeric_limits<double>::infinity();
        Reading moved = reading;
        if (reading.status == Status::Playing)
            moved.positionMs += (now - readAt) * 1000 * reading.rate;
        return moved;
    }
    void PlayPause(double) override { ++playPauses; }
    bool Own() const override { return false; }
    double LookAgainAt() const override { return lookAgainAt; }
    double lookAgainAt = std::numeric_limits<double>::infinity();
    void Set(double now, Status status, double positionMs, double rate = 1) {
        reading = {status, positionMs, rate};
        readAt = now;
    }
};

class ExactHost : public test::ScriptedHost {
public:
    explicit ExactHost(PlaybackState& state) : ScriptedHost(state), exact(state, *this, *this) {}
    void FollowedPlayerQuit() override { ++quits; }
    void Yield(double wakeAt) override {
        wakeAts.push_back(wakeAt);
        ScriptedHost::Yield(wakeAt);
        now += lateBy;
    }
    int quits = 0;
    double lateBy = 0;  // how late each yield returns, as on a busy machine
    std::vector<double> wakeAts;
    ExactPlayback exact;
};

class ExactPlaybackTest : public ::testing::Test {
protected:
    void Play(const std::vector<TimedText>& entries, FilmClock& clock, double startSecond = 0) {
        for (const TimedText& entry : entries)
            state.Subtitles.push_back({0, 0, entry.text}, entry.startMs, entry.endMs);
        host.refusal = host.exact.Play(PlayStart{{}, startSecond}, clock);
    }
    // The bar's texts with the clock readings at which they were set, after the first (empty)
    // one of the start.
    std::vector<std::pair<double, std::string>> Changes() const {
        std::vector<std::pair<double, std::string>> changes;
        for (std::size_t i = 1; i < host.texts.size(); ++i)
            changes.push_back({host.textClocks[i] - 1000, host.texts[i].text});
        return changes;
    }
    // A change the clock brings comes at its moment; one that an event or key brings comes at
    // the scripted yield's next return, within its 10 ms.
    struct Change {
        double at;
        std::string text;
        double within = 1e-6;
    };
    static constexpr double kByEvent = test::ScriptedHost::kPollInterval * 1.01;
    void ExpectChanges(const std::vector<Change>& expected) const {
        const auto changes = Changes();
        std::string seen;
        for (const auto& [at, text] : changes)
            seen += std::to_string(at) + " [" + text + "]\n";
        ASSERT_EQ(changes.size(), expected.size()) << seen;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(changes[i].first, expected[i].at, expected[i].within) << "change " << i;
            EXPECT_EQ(changes[i].second, expected[i].text) << "change " << i;
        }
    }

    PlaybackState state;
    ExactHost host{state};
    OwnFilmClock ownClock;
};

TEST_F(ExactPlaybackTest, EachChangeAtItsMillisecondOverlapsTogether) {
    Play({{1500, 3000, "A"}, {2000, 4250, "B"}, {4250, 5000, "C"}, {7000, 7000, "D"}}, ownClock);
    ExpectChanges(
        {{1.5, "A"}, {2.0, "A\r\nB"}, {3.0, "B"}, {4.25, "C"}, {5.0, ""}, {7.0, "D"}, {8.0, ""}});
    EXPECT_EQ(host.stopTexts, std::vector<std::string>{"0:0:8"});
    EXPECT_FALSE(host.barOpen);
}

TEST_F(ExactPlaybackTest, AsksToWakeOnlyAtTheNextChange) {
    host.At(1001.5, [this] { state.PauseFlag = true; });
    host.At(1001.6, [this] { state.PauseFlag = false; });
    Play({{1000, 2000, "A"}, {600000, 601000, "B"}}, ownClock);
    // The scripted yield returns every 10 ms; what matters is the moment each pass asked for.
    std::vector<double> asked;
    for (const double wakeAt : host.wakeAts) {
        if (asked.empty() || std::abs(asked.back() - wakeAt) > 1e-6)
            asked.push_back(wakeAt);
    }
    const double never = std::numeric_limits<double>::infinity();
    ASSERT_EQ(asked.size(), 6u);
    EXPECT_NEAR(asked[0], 1001.0, 1e-6);
    EXPECT_NEAR(asked[1], 1002.0, 1e-6);      // the end of A
    EXPECT_EQ(asked[2], never);               // paused: only an event wakes it
    EXPECT_NEAR(asked[3], 1002.1, kByEvent);  // the pause moved the end
    EXPECT_NEAR(asked[4], 1600.1, kByEvent);
    EXPECT_NEAR(asked[5] - asked[4], 1, 1e-6);
    EXPECT_EQ(host.stopTexts, std::vector<std::string>{"0:10:1"});
}

TEST_F(ExactPlaybackTest, ALateLastPassStopsAtTheListsEnd) {
    host.lateBy = 0.004;
    Play({{1000, 4999, "A"}}, ownClock);
    EXPECT_EQ(host.stopTexts, std::vector<std::string>{"0:0:4"});
}

TEST_F(ExactPlaybackTest, StartPositionShowsWhatRunsThere) {
    Play({{1000, 5000, "A"}, {2000, 3000, "B"}}, ownClock, 2);
    ExpectChanges({{0, "A\r\nB"}, {1, "A"}, {3, ""}});
}

TEST_F(ExactPlaybackTest, SeekBackBringsAClearedEntryBackWithTheOffset) {
    host.Tap(kVkNumpad4, 1003.5);
    Play({{1000, 2000, "A"}, {3000, 6000, "B"}}, ownClock);
    ExpectChanges({{1, "A"},
                   {2, ""},
                   {3, "B"},
                   {3.5, "-1.0 s", kByEvent},
                   {4, "B\r\n-1.0 s"},
                   {5, "B", kByEvent},
                   {7, ""}});
    EXPECT_EQ(host.stopTexts, std::vector<std::string>{"0:0:6"});
}

TEST_F(ExactPlaybackTest, FineStepsAddUpAndStay) {
    for (const double at : {1000.5, 1000.6, 1000.7})
        host.Tap(kVkNumpad9, at);
    host.Tap(kVkNumpad7, 1003.0);
    Play({{1000, 2000, "A"}, {4000, 5000, "B"}}, ownClock);
    // The third step brings A's start: both change at once.
    ExpectChanges({{0.5, "+0.1 s", kByEvent},
                   {0.6, "+0.2 s", kByEvent},
                   {0.7, "A\r\n+0.3 s", kByEvent},
                   {1.7, "+0.3 s", kByEvent},
                   {2.2, "", kByEvent},
                   {3.0, "+0.2 s", kByEvent},
                   {3.8, "B\r\n+0.2 s", kByEvent},
                   {4.5, "B", kByEvent},
                   {4.8, ""}});
    EXPECT_EQ(host.exact.OffsetMs(), 200);
}

TEST_F(ExactPlaybackTest, OwnClockSeekBackStopsAtZero) {
    host.Tap(kVkNumpad4, 1000.4);
    host.At(1000.45, [this] { state.StopFlag = true; });
    Play({{5000, 6000, "A"}}, ownClock);
    // Back by the position reached (the tap acts within a pass), not by a whole second.
    EXPECT_NEAR(host.exact.OffsetMs(), -400, kByEvent * 1000);
}

TEST_F(ExactPlaybackTest, ClickPausesTheOwnClock) {
    host.At(1001.5, [this] { state.PauseFlag = true; });
    host.At(1005.0, [this] { state.PauseFlag = false; });
    Play({{1000, 3000, "A"}}, ownClock);
    ExpectChanges({{1, "A"}, {6.5, ""}});
}

TEST_F(ExactPlaybackTest, HeldStepKeyMovesOnce) {
    host.Hold(kVkNumpad6, 1000.1, 1003.0);
    host.At(1003.5, [this] { state.StopFlag = true; });
    Play({{90000, 91000, "A"}}, ownClock);
    EXPECT_EQ(host.exact.OffsetMs(), 1000);
}

TEST_F(ExactPlaybackTest, EntriesOutOfFileOrderPlayInTimeOrder) {
    Play({{3000, 4000, "late"}, {1000, 2000, "early"}}, ownClock);
    ExpectChanges({{1, "early"}, {2, ""}, {3, "late"}, {4, ""}});
}

// A followed player: its position and rate drive the bar; its stop hides the text, its quit
// ends playback; the list's end does not.
TEST_F(ExactPlaybackTest, FollowedPlayerSeeksPausesAndQuits) {
    FakePlayer player;
    using Status = FilmClock::Status;
    host.At(1000.5, [&] { player.Set(host.now, Status::Playing, 30000); });      // seek
    host.At(1001.0, [&] { player.Set(host.now, Status::Paused, 30500); });       // pause
    host.At(1003.0, [&] { player.Set(host.now, Status::Playing, 1500, 1.5); });  // back, 1.5x
    host.At(1004.0, [&] { player.Set(host.now, Status::Stopped, 0); });          // stop
    host.At(1005.0, [&] { player.Set(host.now, Status::Playing, 99000); });      // past the end
    host.At(1006.0, [&] { player.Set(host.now, Status::Gone, 0); });             // quit
    Play({{1000, 3000, "A"}, {30000, 40000, "B"}}, player);
    ExpectChanges({{0.5, "B", kByEvent}, {3.0, "A", kByEvent}, {4.0, "", kByEvent}});
    EXPECT_EQ(host.quits, 1);
    EXPECT_FALSE(host.barOpen);
}

TEST_F(ExactPlaybackTest, FollowedPlayerStoppedHidesTheText) {
    FakePlayer player;
    using Status = FilmClock::Status;
    host.At(1001.0, [&] { player.Set(host.now, Status::Stopped, 0); });
    host.At(1002.0, [&] { player.Set(host.now, Status::Playing, 2000); });
    host.At(1003.0, [this] { state.StopFlag = true; });
    Play({{0, 10000, "A"}}, player);
    ExpectChanges({{0, "A"}, {1, "", kByEvent}, {2, "A", kByEvent}});
    EXPECT_EQ(host.quits, 0);
}

TEST_F(ExactPlaybackTest, WakesWhenTheFollowedPlayerWantsALookBetweenChanges) {
    FakePlayer player;
    player.lookAgainAt = 1002.5;  // the player's position is due a reading in a long gap
    host.At(1003.0, [this] { state.StopFlag = true; });
    Play({{0, 500, "A"}, {600000, 601000, "B"}}, player);
    const auto lookAt = [](double wakeAt) { return std::abs(wakeAt - 1002.5) < 1e-6; };
    EXPECT_TRUE(std::any_of(host.wakeAts.begin(), host.wakeAts.end(), lookAt))
        << "not only at B's start, ten minutes on";
}

TEST_F(ExactPlaybackTest, ClickOnTheBarGoesToTheFollowedPlayer) {
    FakePlayer player;
    host.At(1001.0, [this] { state.PauseFlag = true; });
    host.At(1002.0, [this] { state.PauseFlag = false; });
    host.At(1003.0, [this] { state.StopFlag = true; });
    Play({{0, 10000, "A"}}, player);
    EXPECT_EQ(player.playPauses, 2);
    ExpectChanges({{0, "A"}});  // the player did not pause, so nor does the bar
}

TEST(OffsetText, TenthsWithTheirSign) {
    EXPECT_EQ(OffsetText(300), "+0.3 s");
    EXPECT_EQ(OffsetText(-1200), "-1.2 s");
    EXPECT_EQ(OffsetText(0), "0.0 s");
    EXPECT_EQ(OffsetText(12000.0000001), "+12.0 s");
}

}  // namespace
}  // namespace trelvo
