#pragma once
// The playback engine: plays PlaybackState::Subtitles second by second against a clock. It
// runs on a PlaybackLoop (clock, keys, the wait between passes) and shows through a
// PlaybackView (the bar and the main window), so tests drive it with scripted ones.

#include <cstdint>
#include <optional>
#include <string>

#include "playback/play_start.h"
#include "playback/playback_state.h"

namespace trelvo {

enum class PlayRefusal { LoadFailed, EmptyList, StartTimeOutOfRange };

// The services the loop runs on.
class PlaybackLoop {
public:
    virtual ~PlaybackLoop() = default;
    virtual double ClockSeconds() = 0;  // monotonic, seconds with fraction
    // Down now, or went down since the previous test of that key; system-wide.
    virtual bool KeyPressed(int virtualKey) = 0;
    // Handles pending events, then returns; may sleep until the next event, the clock reading
    // wakeAt (the next step's second), or a short poll interval, whichever comes first.
    virtual void Yield(double wakeAt) = 0;
};

// What playback shows.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;
    // The start: the bar shown (created and placed when absent) with no text and the subtitle
    // font, then the main window hidden.
    virtual void ShowPlayback() = 0;
    virtual void SetBarText(const std::string& text) = 0;  // CR LF starts a new line
    virtual bool BarEnabled() = 0;                         // false when no bar exists
    virtual void BringBarToTop() = 0;                      // SetTopmost(bar)
    // The end, in this order: the bar closed (nothing when it is already closed), the main
    // window shown and put on top, stopSecond written into the start-time box as a clock text,
    // the X hotkey disarmed and its timer enabled.
    virtual void EndPlayback(double stopSecond) = 0;
    // After EndPlayback, when playback ended because the followed film player quit.
    virtual void FollowedPlayerQuit() {}
};

// The engine's position in the list; only the engine writes it.
struct PlaybackFields {
    double CurrentSecond = 0;
    std::int32_t NextIndex = 0;
    double CurStart = 0;
    double CurEnd = 0;
    std::string CurText;
    bool Showing = false;
};

class PlaybackEngine {
public:
    PlaybackEngine(PlaybackState& state, PlaybackLoop& loop, PlaybackView& view)
        : state_(state), loop_(loop), view_(view) {}

    // The start sequence from a settled start: runs the loop and returns when playback has
    // ended. Returns why nothing was played (the load failed, the list is empty, or the start
    // left the 32-bit range); then nothing was shown.
    std::optional<PlayRefusal> BtnPlay_Click(const PlayStart& start);
    // First index whose start >= startSecond; nextIndex untouched when none qualifies.
    void FindStartIndex(std::int32_t& nextIndex, double startSecond) const;

    const PlaybackFields& Fields() const { return fields_; }

    // Counts at once the seconds before the next one that shows or clears, as stepping them
    // one by one would with no key pressed: for a loop that need not wait for real time.
    void PassQuietSeconds();

private:
    void MiTimer();
    // One second forward: shows or clears the current entry.
    void StepSecond();
    // One pass of the T / Numpad6 / Numpad4 keys; latches keep a held seek key to one step.
    void PollPlayerKeys(bool& seekLatch6, bool& seekLatch4);

    PlaybackState& state_;
    PlaybackLoop& loop_;
    PlaybackView& view_;
    PlaybackFields fields_;
};

}  // namespace trelvo
