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

class ExactSimulation : public SimulatedHost {
public:
    // The texts of the file box, the frame-rate box and the start-time box; a MicroDVD file is
    // read in milliseconds, as the exact way plays it. encodingChoice as in PlayBoxes.
    ExactSimulation(std::string fileBoxText, std::string frameRateText, std::string startText,
                    std::string encodingChoice = {});

    // Runs the start sequence to the end of playback.
    void Run();

    // Events() gives each event's second as its position in milliseconds; a change of several
    // entries at once lists the clears first.

private:
    void Yield(double wakeAt) override;
    void SetBarText(const std::string& text) override;
    void EndPlayback(double stopSecond) override;

    // The engine's position now, to the millisecond.
    double PositionMs() const;

    PlaybackState state_;
    ExactPlayback engine_;
    OwnFilmClock filmClock_;
    std::vector<std::uint32_t> recorded_;  // the entries on the bar as recorded so far
};

}  // namespace trelvo
