#pragma once
// Plays a subtitle file with the real playback engine against a simulated clock: each wait
// jumps straight to the second the engine waits for, seconds in which nothing changes are
// passed over, no key is ever pressed and nothing pauses, so a whole playback runs in an
// instant and records what the bar would show.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playback/play_start.h"
#include "playback/playback_engine.h"
#include "playback/playback_state.h"

namespace trelvo {

struct PlaybackEvent {
    enum class Kind { Show, Clear, Stop };
    Kind kind;
    double second;       // CurrentSecond when it happened
    std::int32_t index;  // 0-based entry index; -1 for Stop
    std::string text;    // Show: the entry's text (CR LF line breaks); Stop: the stop time text
};

struct PlaybackRefusal {
    PlayRefusal why;
    LoadOutcome load;
};

class PlaybackSimulation : private PlaybackLoop, private PlaybackView {
public:
    // The texts of the file box, the frame-rate box and the start-time box, and the encoding
    // chosen for the file ("" for automatic).
    PlaybackSimulation(std::string fileBoxText, std::string frameRateText, std::string startText,
                       std::string encodingChoice = {});

    // Runs the start sequence to the end of playback.
    void Run();

    const std::vector<PlaybackEvent>& Events() const { return events_; }
    // Set when the engine refused to play.
    const std::optional<PlaybackRefusal>& Refusal() const { return refusal_; }
    // The encoding the file was read in (FileEncoding), once Run has loaded it.
    const std::string& Encoding() const { return encoding_; }
    // How often the engine yielded: the work a run took, whatever span it simulated.
    std::int64_t Passes() const { return passes_; }

private:
    double ClockSeconds() override { return clock_; }
    bool KeyPressed(int) override { return false; }
    void Yield(double wakeAt) override;

    void ShowPlayback() override { barShown_ = true; }
    void SetBarText(const std::string&) override {}
    bool BarEnabled() override { return barShown_; }
    void BringBarToTop() override {}
    void EndPlayback(double stopSecond) override;

    // Records a show or clear since the last look; a step makes one at most, and the engine
    // yields (or stops) after every step.
    void RecordTransition();

    PlayBoxes boxes_;
    PlaybackState state_;
    PlaybackEngine engine_;
    double clock_ = 0;
    bool barShown_ = false;
    bool wasShowing_ = false;
    std::int32_t shownIndex_ = -1;
    std::vector<PlaybackEvent> events_;
    std::optional<PlaybackRefusal> refusal_;
    std::int64_t passes_ = 0;
    std::string encoding_;
};

}  // namespace trelvo
