#include "player/playback_engine.h"

#include <cmath>
#include <limits>

#include "platform/virtual_keys.h"

namespace trelvo {

void PlaybackEngine::BtnPlay_Click() {
    if (host_.FileBoxText().empty())
        return;
    // Everything that can refuse playback is settled before the bar appears, so a refused
    // start leaves the screen as it was.
    const LoadOutcome load = host_.LoadList();
    if (!load.Ok()) {
        host_.ReportCannotPlay(PlayRefusal::LoadFailed, load);
        return;
    }
    if (state_.Subtitles.empty()) {
        host_.ReportCannotPlay(PlayRefusal::EmptyList, load);
        return;
    }
    const std::optional<double> start = host_.StartPosition();
    if (!start) {
        host_.ReportCannotPlay(PlayRefusal::StartTimeOutOfRange, load);
        return;
    }

    host_.ShowBar();
    CurrentSecond = 0;
    NextIndex = 0;
    CurrentSecond = *start;
    FindStartIndex(NextIndex, CurrentSecond);
    const SubtitleEntry& first = state_.Subtitles[static_cast<std::size_t>(NextIndex)];
    CurStart = first.start;
    CurEnd = first.end;
    CurText = first.text;
    Showing = kFalse;
    ++NextIndex;

    host_.SetBarText({});
    host_.SetBarFont();
    state_.StopFlag = kFalse;
    state_.PauseFlag = kFalse;
    host_.HideMainWindow();
    MiTimer();
}

void PlaybackEngine::FindStartIndex(std::int32_t& nextIndex, double startSecond) const {
    const auto& subtitles = state_.Subtitles;
    for (std::size_t i = 0; i < subtitles.size(); ++i) {
        if (subtitles[i].start >= startSecond) {
            nextIndex = static_cast<std::int32_t>(i);
            return;
        }
    }
}

void PlaybackEngine::MiTimer() {
    Truth seekLatch6 = kFalse;
    Truth seekLatch4 = kFalse;
    // Rounded, so later steps fall on the clock's whole-second boundaries.
    double t0 = std::nearbyint(host_.ClockSeconds());
    for (;;) {
        if (!IsTrue(state_.PauseFlag) && host_.ClockSeconds() - t0 >= 1 &&
            !IsTrue(state_.StopFlag)) {
            StepSecond();
            t0 = std::nearbyint(host_.ClockSeconds());
        }
        if (IsTrue(state_.StopFlag))
            break;
        PollPlayerKeys(seekLatch6, seekLatch4);
        const double wakeAt =
            IsTrue(state_.PauseFlag) ? std::numeric_limits<double>::infinity() : t0 + 1;
        host_.Yield(wakeAt);
    }
    EndPlayback();
}

void PlaybackEngine::EndPlayback() {
    host_.CloseBar();
    host_.ShowMainWindow();
    host_.BringMainToTop();
    host_.WriteStopTime(CurrentSecond);
    KeyArmed = kFalse;
    host_.EnableHotkeyTimer();
}

void PlaybackEngine::StepSecond() {
    CurrentSecond += 1;
    if (!IsTrue(Showing)) {
        if (CurrentSecond >= CurStart) {
            host_.SetBarText(CurText);
            Showing = kTrue;
        }
        return;
    }
    if (CurrentSecond < CurEnd)
        return;
    host_.SetBarText({});
    Showing = kFalse;
    const auto& subtitles = state_.Subtitles;
    if (static_cast<std::size_t>(NextIndex) >= subtitles.size()) {
        state_.StopFlag = kTrue;  // the list is done
        return;
    }
    const SubtitleEntry& next = subtitles[static_cast<std::size_t>(NextIndex)];
    CurStart = next.start;
    CurEnd = next.end;
    CurText = next.text;
    ++NextIndex;
}

void PlaybackEngine::PollPlayerKeys(Truth& seekLatch6, Truth& seekLatch4) {
    // Each key is tested on every pass, bar or not: the test also clears its press latch.
    if (host_.KeyPressed(kVkT) && host_.BarEnabled())
        host_.BringBarToTop();

    if (host_.KeyPressed(kVkNumpad6)) {
        if (!IsTrue(seekLatch6) && host_.BarEnabled()) {
            CurrentSecond += 1;
            seekLatch6 = kTrue;
        }
    } else {
        seekLatch6 = kFalse;
    }

    if (host_.KeyPressed(kVkNumpad4)) {
        if (!IsTrue(seekLatch4) && host_.BarEnabled()) {
            CurrentSecond -= 1;
            if (CurrentSecond < 0)
                CurrentSecond = 0;
            seekLatch4 = kTrue;
        }
    } else {
        seekLatch4 = kFalse;
    }
}

}  // namespace trelvo
