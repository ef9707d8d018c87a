#include "playback/followed_film_clock.h"

#include <algorithm>
#include <cmath>

namespace trelvo {

void FollowedFilmClock::Hear(const PlayerNews& news, double now) {
    // What ran up to now ran at the old status and rate.
    baseMs_ = PositionAt(now);
    baseClock_ = now;
    if (news.gone)
        gone_ = true;
    if (news.status)
        status_ = news.status;
    // A rate of 0 holds the film; a negative one (playing backwards) is not followed.
    if (news.rate && *news.rate >= 0 && *news.rate <= kFastestRate)
        rate_ = *news.rate;
    if (news.positionMs && std::isfinite(*news.positionMs) && *news.positionMs <= kLongestFilmMs) {
        const double heardMs = std::max(*news.positionMs, 0.0);
        const bool grain =
            !news.seek && Moving() && heardMs < baseMs_ && baseMs_ - heardMs < kPositionGrainMs;
        if (!grain)
            baseMs_ = heardMs;
    }
    // A change of status or rate is when a player is likeliest to have moved without saying.
    if (news.status || news.rate)
        AskPosition(now);
}

void FollowedFilmClock::Start(double /*now*/, double /*startMs*/) {
    // The player has its own position: the start-time box is not used.
}

FilmClock::Reading FollowedFilmClock::Read(double now) {
    if (gone_)
        return {Status::Gone};
    if (!status_ || *status_ == PlayerStatus::Stopped)
        return {Status::Stopped};
    if (!Moving())
        return {Status::Paused, baseMs_};
    if (now >= askedAt_ + kPositionReadSeconds)
        AskPosition(now);
    return {Status::Playing, PositionAt(now), rate_};
}

void FollowedFilmClock::PlayPause(double /*now*/) { link_.PlayPause(); }

double FollowedFilmClock::LookAgainAt() const {
    return Moving() && !gone_ ? askedAt_ + kPositionReadSeconds
                              : std::numeric_limits<double>::infinity();
}

double FollowedFilmClock::PositionAt(double now) const {
    if (!Moving())
        return baseMs_;
    return std::clamp(baseMs_ + (now - baseClock_) * 1000 * rate_, 0.0, kLongestFilmMs);
}

void FollowedFilmClock::AskPosition(double now) {
    askedAt_ = now;
    link_.RequestPosition();
}

}  // namespace trelvo
