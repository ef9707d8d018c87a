#include "player/exact_playback.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/virtual_keys.h"

namespace trelvo {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kSameMomentMs = 0.01;

struct StepKey {
    int virtualKey;
    double stepMs;
};
constexpr StepKey kStepKeys[] = {
    {kVkNumpad6, 1000}, {kVkNumpad4, -1000}, {kVkNumpad9, kFineStepMs}, {kVkNumpad7, -kFineStepMs}};

// The second in which a position lies, kept in the range a stop time text can hold.
double StopSecond(double positionMs) {
    const double second = std::floor(positionMs / 1000);
    if (std::isnan(second))
        return 0;
    return std::clamp(second, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::string OffsetText(double offsetMs) {
    const long long tenths = std::llround(offsetMs / 100);
    std::string text = tenths > 0 ? "+" : tenths < 0 ? "-" : "";
    text += std::to_string(std::llabs(tenths) / 10) + '.' + std::to_string(std::llabs(tenths) % 10);
    return text + " s";
}

std::optional<PlayRefusal> ExactPlayback::Play(const PlayStart& start, FilmClock& clock) {
    if (!start.load.Ok())
        return PlayRefusal::LoadFailed;
    if (state_.Subtitles.empty())
        return PlayRefusal::EmptyList;
    if (clock.Own() && !start.startSecond)
        return PlayRefusal::StartTimeOutOfRange;
    const ExactTimeline timeline(state_.Subtitles);
    shown_.clear();
    offsetLine_.clear();
    offsetMs_ = 0;
    offsetShownUntil_ = 0;
    std::fill(std::begin(latches_), std::end(latches_), false);
    state_.StopFlag = false;
    state_.PauseFlag = false;
    view_.ShowPlayback();
    clock.Start(loop_.ClockSeconds(), start.startSecond.value_or(0) * 1000);
    startMs_ = start.startSecond.value_or(0) * 1000;
    positionMs_ = startMs_;
    Loop(timeline, clock);
    return std::nullopt;
}

void ExactPlayback::Loop(const ExactTimeline& timeline, FilmClock& clock) {
    bool pauseFlag = state_.PauseFlag;
    bool playerQuit = false;
    while (!state_.StopFlag) {
        const double now = loop_.ClockSeconds();
        // The bar's click toggles the flag; the clock decides what a pause is.
        if (state_.PauseFlag != pauseFlag) {
            pauseFlag = state_.PauseFlag;
            clock.PlayPause(now);
        }
        const FilmClock::Reading film = clock.Read(now);
        if (film.status == FilmClock::Status::Gone) {
            playerQuit = true;
            break;
        }
        if (PollKeys(clock, film.positionMs, now))
            continue;  // the new offset is shown at once
        const bool withOffset = now < offsetShownUntil_;
        double wakeAt = kInfinity;
        if (withOffset)
            wakeAt = offsetShownUntil_;
        if (film.status == FilmClock::Status::Stopped) {  // nothing of the film to show
            Show({}, withOffset);
            loop_.Yield(wakeAt);
            continue;
        }
        positionMs_ = film.positionMs + offsetMs_;
        ExactTimeline::Moment moment = timeline.At(positionMs_);
        // Woken for a change, the clock's rounding may leave the position a hair short of it.
        if (moment.nextChangeMs - positionMs_ < kSameMomentMs) {
            positionMs_ = moment.nextChangeMs;
            moment = timeline.At(positionMs_);
        }
        Show(moment.entries, withOffset);
        if (clock.Own() && moment.entries.empty() &&
            positionMs_ >= static_cast<double>(timeline.LastEndMs())) {
            // The list is done: it ended at its last end, however late this pass came (or
            // where it started, when that was later).
            positionMs_ = std::max(static_cast<double>(timeline.LastEndMs()), startMs_);
            break;
        }
        if (film.status == FilmClock::Status::Playing && std::isfinite(moment.nextChangeMs))
            wakeAt =
                std::min(wakeAt, now + (moment.nextChangeMs - positionMs_) / (1000 * film.rate));
        wakeAt = std::min(wakeAt, clock.LookAgainAt());
        loop_.Yield(wakeAt);
    }
    view_.EndPlayback(StopSecond(positionMs_));
    if (playerQuit)
        view_.FollowedPlayerQuit();
}

void ExactPlayback::Show(const std::vector<std::uint32_t>& entries, bool withOffset) {
    const std::string offsetLine = withOffset ? OffsetText(offsetMs_) : std::string();
    if (entries == shown_ && offsetLine == offsetLine_)
        return;
    shown_ = entries;
    offsetLine_ = offsetLine;
    std::string text;
    for (const std::uint32_t index : entries) {
        if (!text.empty())
            text += "\r\n";
        text += state_.Subtitles[index].text;
    }
    if (!offsetLine.empty())
        text += text.empty() ? offsetLine : "\r\n" + offsetLine;
    view_.SetBarText(text);
}

bool ExactPlayback::PollKeys(const FilmClock& clock, double clockPositionMs, double now) {
    // Each key is tested on every pass, bar or not: the test also clears its press latch.
    if (loop_.KeyPressed(kVkT) && view_.BarEnabled())
        view_.BringBarToTop();
    bool moved = false;
    for (std::size_t i = 0; i < std::size(kStepKeys); ++i) {
        if (!StepKeyPressed(kStepKeys[i].virtualKey, latches_[i]))
            continue;
        offsetMs_ += kStepKeys[i].stepMs;
        // The own clock is the film's position: it does not go back beyond the start.
        if (clock.Own() && clockPositionMs + offsetMs_ < 0)
            offsetMs_ = -clockPositionMs;
        offsetShownUntil_ = now + kOffsetShownSeconds;
        moved = true;
    }
    return moved;
}

bool ExactPlayback::StepKeyPressed(int virtualKey, bool& latch) {
    if (!loop_.KeyPressed(virtualKey)) {
        latch = false;
        return false;
    }
    if (latch || !view_.BarEnabled())
        return false;
    latch = true;
    return true;
}

}  // namespace trelvo
