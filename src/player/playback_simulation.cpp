#include "player/playback_simulation.h"

#include <cmath>

#include "formats/clock_text.h"
#include "player/script_loader.h"

namespace trelvo {

PlaybackSimulation::PlaybackSimulation(std::string fileBoxText, std::string frameRateText,
                                       std::string startText)
    : fileBoxText_(std::move(fileBoxText)),
      frameRateText_(std::move(frameRateText)),
      startText_(std::move(startText)),
      engine_(*this, state_) {}

void PlaybackSimulation::Run() { engine_.BtnPlay_Click(); }

LoadOutcome PlaybackSimulation::LoadList() {
    return LoadSubtitles(fileBoxText_, frameRateText_, state_.Subtitles);
}

std::optional<double> PlaybackSimulation::StartPosition() { return ParseClockText(startText_); }

void PlaybackSimulation::Yield(double wakeAt) {
    RecordTransition();
    // Nothing is paused and no key is pressed, so the next second is all there is to wait for;
    // should the engine not name a later moment, time still moves on.
    clock_ = std::isfinite(wakeAt) && wakeAt > clock_ ? wakeAt : clock_ + 1;
}

void PlaybackSimulation::WriteStopTime(double seconds) {
    RecordTransition();
    events_.push_back({PlaybackEvent::Kind::Stop, seconds, -1, StopTimeText(seconds)});
}

void PlaybackSimulation::ReportCannotPlay(PlayRefusal why, const LoadOutcome& load) {
    refusal_ = PlaybackRefusal{why, load};
}

void PlaybackSimulation::RecordTransition() {
    const bool showing = IsTrue(engine_.Showing);
    if (showing == wasShowing_)
        return;
    wasShowing_ = showing;
    if (showing) {
        shownIndex_ = engine_.NextIndex - 1;
        events_.push_back(
            {PlaybackEvent::Kind::Show, engine_.CurrentSecond, shownIndex_, engine_.CurText});
    } else {
        events_.push_back({PlaybackEvent::Kind::Clear, engine_.CurrentSecond, shownIndex_, {}});
    }
}

}  // namespace trelvo
