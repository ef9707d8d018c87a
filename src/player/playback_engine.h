#pragma once
// The playback engine: plays PlaybackState::Subtitles second by second against the host's clock.
// It reaches windows, clock and keyboard only through PlaybackHost, so tests drive it with a
// scripted host.

#include <cstdint>
#include <string>

#include "formats/text_rules.h"
#include "player/playback_state.h"
#include "player/script_loader.h"

namespace trelvo {

enum class PlayRefusal { LoadFailed, EmptyList, StartTimeOutOfRange };

class PlaybackHost {
public:
    virtual ~PlaybackHost() = default;

    virtual std::string FileBoxText() = 0;  // TxtFileName, untrimmed
    virtual LoadOutcome LoadList() = 0;     // LoadSubtitles into PlaybackState::Subtitles
    virtual void ShowBar() = 0;             // creates and places the bar when absent
    // Seconds of TxtStartHs; nullopt when the text leaves the 32-bit range.
    virtual std::optional<double> StartPosition() = 0;
    virtual void SetBarText(const std::string& text) = 0;  // CR LF starts a new line
    virtual void SetBarFont() = 0;  // FontSettings (name trimmed) onto the bar's label
    virtual void HideMainWindow() = 0;
    virtual void ShowMainWindow() = 0;
    virtual double ClockSeconds() = 0;  // monotonic, seconds with fraction
    // Down now, or went down since the previous test of that key; system-wide.
    virtual bool KeyPressed(int virtualKey) = 0;
    virtual bool BarEnabled() = 0;      // false when no bar exists
    virtual void BringBarToTop() = 0;   // SetTopmost(bar)
    virtual void BringMainToTop() = 0;  // SetTopmost(main window)
    // Handles pending events, then returns; may sleep until the next event, the clock reading
    // wakeAt (the next step's second), or a short poll interval, whichever comes first.
    virtual void Yield(double wakeAt) = 0;
    virtual void CloseBar() = 0;                     // does nothing when no bar exists
    virtual void WriteStopTime(double seconds) = 0;  // ShowStopTime into TxtStartHs
    virtual void EnableHotkeyTimer() = 0;
    // Nothing is played: the load failed (load says why), the list is empty, or the start
    // text leaves the 32-bit range. The bar is not shown and the main window stays as it is.
    virtual void ReportCannotPlay(PlayRefusal why, const LoadOutcome& load) = 0;
};

class PlaybackEngine {
public:
    PlaybackEngine(PlaybackHost& host, PlaybackState& state) : host_(host), state_(state) {}

    // The start sequence; runs the loop and returns when playback has ended (at once when the
    // file box is empty or nothing can be played).
    void BtnPlay_Click();
    // One second forward: shows or clears the current entry.
    void StepSecond();
    // One pass of the T / Numpad6 / Numpad4 keys; latches keep a held seek key to one step.
    void PollPlayerKeys(Truth& seekLatch6, Truth& seekLatch4);
    // First index whose start >= startSecond; nextIndex untouched when none qualifies.
    void FindStartIndex(std::int32_t& nextIndex, double startSecond) const;

    double CurrentSecond = 0;
    std::int32_t NextIndex = 0;
    double CurStart = 0;
    double CurEnd = 0;
    std::string CurText;
    Truth Showing = kFalse;
    Truth KeyArmed = kFalse;  // the X hotkey's; cleared by the end of playback

private:
    void MiTimer();
    void EndPlayback();

    PlaybackHost& host_;
    PlaybackState& state_;
};

}  // namespace trelvo
