#include "playback/playback_simulation.h"

#include <cmath>

#include "formats/clock_text.h"

namespace trelvo {

PlaybackSimulation::PlaybackSimulation(std::string fileBoxText, std::string frameRateText,
                                       std::string startText, std::string encodingChoice)
    : boxes_{std::move(fileBoxText), std::move(frameRateText), std::move(startText),
             FrameTimes::WholeSeconds, std::move(encodingChoice)},
      engine_(state_, *this, *this) {}

void PlaybackSimulation::Run() {
    const std::optional<PlayStart> start = SettlePlayStart(boxes_, state_.Subtitles);
    if (!start)
        return;
    encoding_ = start->encoding;
    if (const std::optional<PlayRefusal> why = engine_.BtnPlay_Click(*start))
        refusal_ = PlaybackRefusal{*why, start->load};
}

void PlaybackSimulation::Yield(double wakeAt) {
    ++passes_;
    RecordTransition();
    // Nothing is pressed or paused here, so the seconds before the next change are idle.
    engine_.PassQuietSeconds();
    // Nothing is paused and no key is pressed, so the next second is all there is to wait for;
    // should the engine not name a later moment, time still moves on.
    clock_ = std::isfinite(wakeAt) && wakeAt > clock_ ? wakeAt : clock_ + 1;
}

void PlaybackSimulation::EndPlayback(double stopSecond) {
    RecordTransition();
    barShown_ = false;
    events_.Add({PlaybackEvent::Kind::Stop, stopSecond, -1, StopTimeText(stopSecond)});
}

void PlaybackSimulation::RecordTransition() {
    const PlaybackFields& fields = engine_.Fields();
    const bool showing = fields.Showing;
    if (showing == wasShowing_)
        return;
    wasShowing_ = showing;
    if (showing) {
        shownIndex_ = fields.NextIndex - 1;
        events_.Add({PlaybackEvent::Kind::Show, fields.CurrentSecond, shownIndex_, fields.CurText});
    } else {
        events_.Add({PlaybackEvent::Kind::Clear, fields.CurrentSecond, shownIndex_, {}});
    }
}

}  // namespace trelvo
