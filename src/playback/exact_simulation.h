#pragma once
// Plays a subtitle file the exact way with the real engine against a simulated own clock: each
// wait jumps straight to the moment the engine waits for, no key is pressed and nothing pauses,
// so a whole playback runs in an instant and records each entry's show and clear.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playback/exact_playback.h"
#include "playback/playback_simulation.h"

namespace trelvo {

class ExactSimulation : private PlaybackLoop, private PlaybackView {
public:
    // The texts of the file box, the frame-rate box and the start-time box; a MicroDVD file is
    // read in milliseconds, as the exact way plays it. encodingChoice as in PlayBoxes.
    ExactSimulation(std::string fileBoxText, std::string frameRateText, std::string startText,
                    std::string encodingChoice = {});

    // Runs the start sequence to the end of playback.
    void Run();

    // Each event's second is its position in milliseconds; a change of several entries at
    // once lists the clears first.
    const std::vector<PlaybackEvent>& Events() const { return events_.Kept(); }
    // Sends every event to sink as it happens instead of keeping it; before Run.
    void SendEventsTo(PlaybackEventSink sink) { events_.SendTo(std::move(sink)); }
    const std::optional<PlaybackRefusal>& Refusal() const { return refusal_; }
    // The encoding the file was read in (FileEncoding), once Run has loaded it.
    const std::string& Encoding() const { return encoding_; }

private:
    double ClockSeconds() override { return clock_; }
    bool KeyPressed(int) override { return false; }
    void Yield(double wakeAt) override;

    void ShowPlayback() override { barShown_ = true; }
    void SetBarText(const std::string& text) override;
    bool BarEnabled() override { return barShown_; }
    void BringBarToTop() override {}
    void EndPlayback(double stopSecond) override;

    // The engine's position now, to the millisecond.
    double PositionMs() const;

    PlayBoxes boxes_;
    PlaybackState state_;
    ExactPlayback engine_;
    OwnFilmClock filmClock_;
    double clock_ = 0;
    bool barShown_ = false;
    std::vector<std::uint32_t> recorded_;  // the entries on the bar as recorded so far
    PlaybackEventLog events_;
    std::optional<PlaybackRefusal> refusal_;
    std::string encoding_;
};

}  // namespace trelvo
