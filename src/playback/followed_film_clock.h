#pragma once
// A film player followed over the bus as the exact way's clock. The player says its status, rate
// and seeks when they change, but its position only when asked: between readings the position
// runs on at the rate from the last one. A reading is never ahead of the film, so one a little
// behind the running position is not taken while the film plays on; a seek always is. What it
// says is judged before it is believed, so a faulty player cannot hang the bar or send it past
// the film.

#include <limits>

#include "platform/media_players.h"
#include "playback/film_clock.h"

namespace trelvo {

// How often the position is read again while the film plays, to catch drift and seeks a player
// does not signal; each reading costs a few wake-ups. A little over a second: a whole second is
// a whole number of frames at the usual frame rates, so readings a second apart would all catch
// the frame on screen at the same point of its showing and leave the running position behind by
// that much for good; a hundredth more moves each reading on by part of a frame.
inline constexpr double kPositionReadSeconds = 1.01;
// Positions beyond this are not a film's (a subtitle clock ends at 99:59:59).
inline constexpr double kLongestFilmMs = 100.0 * 3600 * 1000;
// A reading this little behind the running position is the player's granularity, not a move:
// players report the time of the frame on screen, up to a frame behind the film.
inline constexpr double kPositionGrainMs = 100;
// Rates beyond this are not a film's either.
inline constexpr double kFastestRate = 100;

class FollowedFilmClock : public FilmClock {
public:
    explicit FollowedFilmClock(FollowedPlayerLink& link) : link_(link) {}

    // News from the player, heard at the loop's clock reading now.
    void Hear(const PlayerNews& news, double now);

    void Start(double now, double startMs) override;
    // Until the player's status is known the film counts as stopped.
    Reading Read(double now) override;
    void PlayPause(double now) override;
    bool Own() const override { return false; }
    double LookAgainAt() const override;

private:
    double PositionAt(double now) const;
    bool Moving() const { return status_ == PlayerStatus::Playing && rate_ > 0; }
    void AskPosition(double now);

    FollowedPlayerLink& link_;
    std::optional<PlayerStatus> status_;
    double rate_ = 1;
    double baseMs_ = 0;     // the position last heard or worked out
    double baseClock_ = 0;  // when
    double askedAt_ = -std::numeric_limits<double>::infinity();
    bool gone_ = false;
};

}  // namespace trelvo
