#pragma once
// Where the exact way takes the film's position from: the program's own clock, started by hand
// at the start-time box's position, or a film player that the bar follows.

#include <limits>

namespace trelvo {

class FilmClock {
public:
    enum class Status { Playing, Paused, Stopped, Gone };
    struct Reading {
        Status status = Status::Paused;
        double positionMs = 0;  // the film's position; meaningful while Playing or Paused
        double rate = 1;        // film time per real time while Playing, > 0
    };

    virtual ~FilmClock() = default;
    // Playback starts: now is the loop's clock reading (seconds), startMs the start-time box's
    // position (the own clock starts there; a followed player has its own).
    virtual void Start(double now, double startMs) = 0;
    // The film at the loop's clock reading now.
    virtual Reading Read(double now) = 0;
    // A click on the bar: pause or resume the film.
    virtual void PlayPause(double now) = 0;
    // The own clock: a seek back stops at 0 and playback ends after the list's last entry. A
    // followed player decides for itself where it is and when it ends.
    virtual bool Own() const = 0;
    // When the loop should look again though nothing on the bar is due to change (a followed
    // player's position is read again then); infinity for never.
    virtual double LookAgainAt() const { return std::numeric_limits<double>::infinity(); }
};

// The program's own clock: the start position plus the real time since, less the pauses.
class OwnFilmClock : public FilmClock {
public:
    void Start(double now, double startMs) override {
        baseClock_ = now;
        baseMs_ = startMs;
        paused_ = false;
    }
    Reading Read(double now) override {
        return {paused_ ? Status::Paused : Status::Playing, PositionAt(now), 1};
    }
    void PlayPause(double now) override {
        baseMs_ = PositionAt(now);
        baseClock_ = now;
        paused_ = !paused_;
    }
    bool Own() const override { return true; }

private:
    double PositionAt(double now) const {
        return paused_ ? baseMs_ : baseMs_ + (now - baseClock_) * 1000;
    }
    double baseClock_ = 0;
    double baseMs_ = 0;
    bool paused_ = false;
};

}  // namespace trelvo
