/*
 * Plays the list in PlaybackState second by second: BtnPlay_Click checks the settled start, sets
 * the position at the first entry starting at or after the start second, shows the bar and runs
 * MiTimer until StopFlag is set. Each pass of MiTimer steps once per unpaused second, polls the
 * keys and yields to the loop. StepSecond shows the current entry at its start, and at its end
 * clears it and takes the next, stopping when none is left.
 */
#include "playback/playback_engine.h"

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
    // Stays 0 when FindStartIndex finds no entry at or after the start second, so playback then
    // begins with the first entry.
    fields_.NextIndex = 0;
    fields_.CurrentSecond = *start.startSecond;
    FindStartIndex(fields_.NextIndex, fields_.CurrentSecond);
    const SubtitleEntry first = state_.Subtitles[static_cast<std::size_t>(fields_.NextIndex)];
    fields_.CurStart = first.start;
    fields_.CurEnd = first.end;
    fields_.CurText = first.text;
    fields_.Showing = false;
    ++fields_.NextIndex;

    state_.StopFlag = false;
    state_.PauseFlag = false;
    view_.ShowPlayback();
    MiTimer();
    return std::nullopt;
}

void PlaybackEngine::FindStartIndex(std::int32_t& nextIndex, double startSecond) const {
    const auto& subtitles = state_.Subtitles;
    for (std::size_t i = 0; i < subtitles.size(); ++i) {
        if (subtitles.StartOf(i) >= startSecond) {
            nextIndex = static_cast<std::int32_t>(i);
            return;
        }
    }
}

void PlaybackEngine::MiTimer() {
    bool seekLatch6 = false;
    bool seekLatch4 = false;
    // Rounded, so later steps fall on the clock's whole-second boundaries.
    double t0 = std::nearbyint(loop_.ClockSeconds());
    for (;;) {
        // Steps once at least a whole second has passed since t0: with t0 at 10, a reading of
        // 11.02 steps and sets t0 to 11.
        if (!state_.PauseFlag && loop_.ClockSeconds() - t0 >= 1 && !state_.StopFlag) {
            StepSecond();
            t0 = std::nearbyint(loop_.ClockSeconds());
        }
        if (state_.StopFlag)
            break;
        PollPlayerKeys(seekLatch6, seekLatch4);
        // While paused nothing is due, so the loop waits only for events or its poll interval.
        const double wakeAt = state_.PauseFlag ? std::numeric_limits<double>::infinity() : t0 + 1;
        loop_.Yield(wakeAt);
    }
    view_.EndPlayback(fields_.CurrentSecond);
}

void PlaybackEngine::PassQuietSeconds() {
    const double nextChange = fields_.Showing ? fields_.CurEnd : fields_.CurStart;
    // Only moves forward: with CurStart 20 and CurrentSecond 5 not showing, it becomes 19, and the
    // next step reaches 20 and shows.
    if (nextChange - 1 > fields_.CurrentSecond)
        fields_.CurrentSecond = nextChange - 1;
}

void PlaybackEngine::StepSecond() {
    fields_.CurrentSecond += 1;
    if (!fields_.Showing) {
        // The end is checked only on a later step, so every entry shows for at least one step.
        if (fields_.CurrentSecond >= fields_.CurStart) {
            view_.SetBarText(fields_.CurText);
            fields_.Showing = true;
        }
        return;
    }
    if (fields_.CurrentSecond < fields_.CurEnd)
        return;
    view_.SetBarText({});
    fields_.Showing = false;
    const auto& subtitles = state_.Subtitles;
    if (static_cast<std::size_t>(fields_.NextIndex) >= subtitles.size()) {
        state_.StopFlag = true;  // the list is done
        return;
    }
    const SubtitleEntry next = subtitles[static_cast<std::size_t>(fields_.NextIndex)];
    fields_.CurStart = next.start;
    fields_.CurEnd = next.end;
    fields_.CurText = next.text;
    ++fields_.NextIndex;
}

void PlaybackEngine::PollPlayerKeys(bool& seekLatch6, bool& seekLatch4) {
    // Each key is tested on every pass, bar or not: the test also clears its press latch.
    if (loop_.KeyPressed(kVkT) && view_.BarEnabled())
        view_.BringBarToTop();

    if (loop_.KeyPressed(kVkNumpad6)) {
        if (!seekLatch6 && view_.BarEnabled()) {
            fields_.CurrentSecond += 1;
            seekLatch6 = true;
        }
    } else {
        seekLatch6 = false;
    }

    if (loop_.KeyPressed(kVkNumpad4)) {
        if (!seekLatch4 && view_.BarEnabled()) {
            fields_.CurrentSecond -= 1;
            if (fields_.CurrentSecond < 0)
                fields_.CurrentSecond = 0;
            seekLatch4 = true;
        }
    } else {
        seekLatch4 = false;
    }
}

}  // namespace trelvo
