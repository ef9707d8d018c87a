/*
 * Drives ExactPlayback through a whole file against a simulated own clock and records each bar
 * change as Show and Clear events. Run settles the start and hands it to the engine. Every Yield
 * jumps the clock straight to the engine's wake time. Every SetBarText compares the engine's shown
 * entries with recorded_, which then takes their value, and EndPlayback records the stop.
 */
#include "playback/exact_simulation.h"

#include <algorithm>
#include <cmath>

#include "formats/clock_text.h"

namespace trelvo {

ExactSimulation::ExactSimulation(std::string fileBoxText, std::string frameRateText,
                                 std::string startText, std::string encodingChoice)
    : SimulatedHost({std::move(fileBoxText), std::move(frameRateText), std::move(startText),
                     FrameTimes::Milliseconds, std::move(encodingChoice)}),
      engine_(state_, *this, *this) {}

void ExactSimulation::Run() {
    const std::optional<PlayStart> start = SettlePlayStart(boxes_, state_.Subtitles);
    if (!start)
        return;
    encoding_ = start->encoding;
    if (const std::optional<PlayRefusal> why = engine_.Play(*start, filmClock_))
        refusal_ = PlaybackRefusal{*why, start->load};
}

void ExactSimulation::Yield(double wakeAt) {
    // The own clock always names its next change while entries remain; should it not, stop
    // rather than wait for a key that never comes.
    if (!std::isfinite(wakeAt)) {
        state_.StopFlag = true;
        return;
    }
    // std::max keeps the simulated clock from moving backwards when a wake time has already
    // passed.
    clock_ = std::max(wakeAt, clock_);
}

// Rounding gives every event a whole-millisecond position.
double ExactSimulation::PositionMs() const { return std::round(engine_.PositionMs()); }

// The text is ignored: the events come from the entry indexes. For example, with recorded {2, 5}
// and shown {5, 7}, this records Clear 2 and then Show 7.
void ExactSimulation::SetBarText(const std::string&) {
    const std::vector<std::uint32_t>& shown = engine_.Shown();
    const auto has = [](const std::vector<std::uint32_t>& entries, std::uint32_t index) {
        return std::find(entries.begin(), entries.end(), index) != entries.end();
    };
    for (const std::uint32_t index : recorded_) {
        if (!has(shown, index))
            events_.Add(
                {PlaybackEvent::Kind::Clear, PositionMs(), static_cast<std::int32_t>(index), {}});
    }
    for (const std::uint32_t index : shown) {
        if (!has(recorded_, index))
            events_.Add({PlaybackEvent::Kind::Show, PositionMs(), static_cast<std::int32_t>(index),
                         state_.Subtitles[index].text});
    }
    recorded_ = shown;
}

void ExactSimulation::EndPlayback(double stopSecond) {
    barShown_ = false;
    events_.Add({PlaybackEvent::Kind::Stop, PositionMs(), -1, StopTimeText(stopSecond)});
}

}  // namespace trelvo
