/*
 * Plays the subtitle list one second at a time. BtnPlay_Click refuses a failed load, an empty list
 * or an unusable start, and otherwise loads the first entry due and runs MiTimer. MiTimer steps
 * once per clock second and polls the keys until StopFlag is set, either by a double-click or by
 * StepSecond at the list's end.
 */
#include "player/playback_engine.h"

#include <cmath>
#include <limits>

#include "platform/virtual_keys.h"

namespace trelvo {

std::optional<PlayRefusal> PlaybackEngine::BtnPlay_Click(const PlayStart& start) {
    // Everything that can refuse playback is settled before the bar appears, so a refused
    // start leaves the screen as it was.
    if (!start.load.Ok())
        return PlayRefusal::LoadFailed;
    if (state_.Subtitles.empty())
        return PlayRefusal::EmptyList;
    if (!start.startSecond)
        return PlayRefusal::StartTimeOutOfRange;

    fields_.CurrentSecond = 0;
    fields_.NextIndex = 0;
    fields_.CurrentSecond = *start.startSecond;
    FindStartIndex(fields_.NextIndex, fields_.CurrentSecond);
    const SubtitleEntry& first = state_.Subtitles[static_cast<std::size_t>(fields_.NextIndex)];
    fields_.CurStart = first.start;
    fields_.CurEnd = first.end;
    fields_.CurText = first.text;
    fields_.Showing = kFalse;
    // NextIndex now points past the loaded entry, at the one StepSecond loads once this one
    // clears.
    ++fields_.NextIndex;

    // Flags left set by a previous playback's end would stop or pause this one at once.
    state_.StopFlag = kFalse;
    state_.PauseFlag = kFalse;
    view_.ShowPlayback();
    MiTimer();
    return std::nullopt;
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
    double t0 = std::nearbyint(loop_.ClockSeconds());
    for (;;) {
        if (!IsTrue(state_.PauseFlag) && loop_.ClockSeconds() - t0 >= 1 &&
            !IsTrue(state_.StopFlag)) {
            StepSecond();
            t0 = std::nearbyint(loop_.ClockSeconds());
        }
        if (IsTrue(state_.StopFlag))
            break;
        PollPlayerKeys(seekLatch6, seekLatch4);
        // While paused, t0 is not renewed, so on resuming a step usually runs at once: with t0 at
        // 100 and a resume at 105.3, the step runs and t0 becomes 105.
        const double wakeAt =
            IsTrue(state_.PauseFlag) ? std::numeric_limits<double>::infinity() : t0 + 1;
        loop_.Yield(wakeAt);
    }
    view_.EndPlayback(fields_.CurrentSecond);
}

void PlaybackEngine::PassQuietSeconds() {
    // Jumps to one second before the next change, so the following StepSecond lands on it: not
    // showing, CurStart 10 and CurrentSecond 3 give 9, and the step to 10 shows the text.
    const double nextChange = IsTrue(fields_.Showing) ? fields_.CurEnd : fields_.CurStart;
    if (nextChange - 1 > fields_.CurrentSecond)
        fields_.CurrentSecond = nextChange - 1;
}

void PlaybackEngine::StepSecond() {
    fields_.CurrentSecond += 1;
    if (!IsTrue(fields_.Showing)) {
        if (fields_.CurrentSecond >= fields_.CurStart) {
            view_.SetBarText(fields_.CurText);
            fields_.Showing = kTrue;
        }
        return;
    }
    // Clearing an entry and showing the next take separate steps: after an entry from 5 to 8, one
    // starting at 8 shows at 9.
    if (fields_.CurrentSecond < fields_.CurEnd)
        return;
    view_.SetBarText({});
    fields_.Showing = kFalse;
    const auto& subtitles = state_.Subtitles;
    if (static_cast<std::size_t>(fields_.NextIndex) >= subtitles.size()) {
        state_.StopFlag = kTrue;  // the list is done
        return;
    }
    const SubtitleEntry& next = subtitles[static_cast<std::size_t>(fields_.NextIndex)];
    fields_.CurStart = next.start;
    fields_.CurEnd = next.end;
    fields_.CurText = next.text;
    ++fields_.NextIndex;
}

void PlaybackEngine::PollPlayerKeys(Truth& seekLatch6, Truth& seekLatch4) {
    // Each key is tested on every pass, bar or not: the test also clears its press latch.
    if (loop_.KeyPressed(kVkT) && view_.BarEnabled())
        view_.BringBarToTop();

    // A held key keeps its latch set, so it moves one second per press; the latch clears only on a
    // pass that finds the key up.
    if (loop_.KeyPressed(kVkNumpad6)) {
        if (!IsTrue(seekLatch6) && view_.BarEnabled()) {
            fields_.CurrentSecond += 1;
            seekLatch6 = kTrue;
        }
    } else {
        seekLatch6 = kFalse;
    }

    if (loop_.KeyPressed(kVkNumpad4)) {
        if (!IsTrue(seekLatch4) && view_.BarEnabled()) {
            fields_.CurrentSecond -= 1;
            if (fields_.CurrentSecond < 0)
                fields_.CurrentSecond = 0;
            seekLatch4 = kTrue;
        }
    } else {
        seekLatch4 = kFalse;
    }
}

}  // namespace trelvo
