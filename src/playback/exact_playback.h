#pragma once
// The exact way of playing: each entry is on the bar from its start to its end to the
// millisecond, entries that overlap together, one under the other in start order. The position
// is a FilmClock's (the own clock or a followed player) plus the offset the keys add; the loop
// wakes only when the bar's text changes or an event (a key, a click, the player) arrives.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playback/exact_timeline.h"
#include "playback/film_clock.h"
#include "playback/play_start.h"
#include "playback/playback_engine.h"
#include "playback/playback_state.h"

namespace trelvo {

// How long a fine or whole-second step's offset stays on the bar.
inline constexpr double kOffsetShownSeconds = 1.5;
inline constexpr double kFineStepMs = 100;

// "+0.3 s", "-1.2 s", "0.0 s": the offset in force, in tenths of a second.
std::string OffsetText(double offsetMs);

class ExactPlayback {
public:
    ExactPlayback(PlaybackState& state, PlaybackLoop& loop, PlaybackView& view)
        : state_(state), loop_(loop), view_(view) {}

    // Plays state.Subtitles against clock from a settled start and returns when playback has
    // ended: after the last entry (own clock), on a double-click, or when the followed player
    // quits. The own clock starts at the start-time box's position; a followed player needs none.
    std::optional<PlayRefusal> Play(const PlayStart& start, FilmClock& clock);

    // The entries on the bar, by list index, in the order shown.
    const std::vector<std::uint32_t>& Shown() const { return shown_; }
    // The position at the last pass, offset included.
    double PositionMs() const { return positionMs_; }
    double OffsetMs() const { return offsetMs_; }

private:
    void Loop(const ExactTimeline& timeline, FilmClock& clock);
    // The entries at the position, which moves onto a change it is a hair short of.
    ExactTimeline::Moment SettleMoment(const ExactTimeline& timeline);
    // The bar's text for the entries (and the offset while it is shown); set only on a change.
    void Show(const std::vector<std::uint32_t>& entries, bool withOffset);
    // One pass of T and the step keys; true when the offset moved.
    bool PollKeys(const FilmClock& clock, double clockPositionMs, double now);
    // A latched key: true once per press, while the bar is enabled.
    bool StepKeyPressed(int virtualKey, bool& latch);

    PlaybackState& state_;
    PlaybackLoop& loop_;
    PlaybackView& view_;
    std::vector<std::uint32_t> shown_;
    std::string offsetLine_;  // the offset's line on the bar, empty when not shown
    double startMs_ = 0;
    double positionMs_ = 0;
    double offsetMs_ = 0;
    double offsetShownUntil_ = 0;  // loop clock reading
    bool latches_[4] = {};
};

}  // namespace trelvo
