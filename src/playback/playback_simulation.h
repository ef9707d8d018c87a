#pragma once
// Plays a subtitle file with the real playback engine against a simulated clock: each wait
// jumps straight to the second the engine waits for, seconds in which nothing changes are
// passed over, no key is ever pressed and nothing pauses, so a whole playback runs in an
// instant and records what the bar would show. The engine plays its list in file order, so the
// list is read as it plays, after a first reading that checks the whole file: memory stays
// that of a few entries, whatever the file's length.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playback/play_start.h"
#include "playback/playback_engine.h"
#include "playback/playback_state.h"
#include "playback/script_loader.h"

namespace trelvo {

struct PlaybackEvent {
    enum class Kind { Show, Clear, Stop };
    Kind kind;
    double second;       // CurrentSecond when it happened
    std::int32_t index;  // 0-based entry index; -1 for Stop
    std::string text;    // Show: the entry's text (CR LF line breaks); Stop: the stop time text
};

// Takes each event as it happens.
using PlaybackEventSink = std::function<void(const PlaybackEvent&)>;

// Where a simulation's events go: to a sink as they happen, so that a long playback holds none
// of them, else kept in order.
class PlaybackEventLog {
public:
    void SendTo(PlaybackEventSink sink) { sink_ = std::move(sink); }
    void Add(PlaybackEvent event) {
        if (sink_)
            sink_(event);
        else
            kept_.push_back(std::move(event));
    }
    const std::vector<PlaybackEvent>& Kept() const { return kept_; }

private:
    PlaybackEventSink sink_;
    std::vector<PlaybackEvent> kept_;
};

struct PlaybackRefusal {
    PlayRefusal why;
    LoadOutcome load;
};

// What the simulations share: the boxes they start from, a clock that only jumps, no key ever
// pressed, a bar that only exists, and the record of the run.
class SimulatedHost : protected PlaybackLoop, protected PlaybackView {
public:
    // The events of the run, unless they were sent elsewhere.
    const std::vector<PlaybackEvent>& Events() const { return events_.Kept(); }
    // Sends every event to sink as it happens instead of keeping it; before Run.
    void SendEventsTo(PlaybackEventSink sink) { events_.SendTo(std::move(sink)); }
    // Set when the engine refused to play.
    const std::optional<PlaybackRefusal>& Refusal() const { return refusal_; }
    // The encoding the file was read in (FileEncoding), once Run has loaded it.
    const std::string& Encoding() const { return encoding_; }

protected:
    explicit SimulatedHost(PlayBoxes boxes) : boxes_(std::move(boxes)) {}

    double ClockSeconds() override { return clock_; }
    bool KeyPressed(int) override { return false; }
    void ShowPlayback() override { barShown_ = true; }
    bool BarEnabled() override { return barShown_; }
    void BringBarToTop() override {}

    PlayBoxes boxes_;
    double clock_ = 0;
    bool barShown_ = false;
    PlaybackEventLog events_;
    std::optional<PlaybackRefusal> refusal_;
    std::string encoding_;
};

class PlaybackSimulation : public SimulatedHost {
public:
    // The texts of the file box, the frame-rate box and the start-time box, and the encoding
    // chosen for the file ("" for automatic).
    PlaybackSimulation(std::string fileBoxText, std::string frameRateText, std::string startText,
                       std::string encodingChoice = {});

    // Runs the start sequence to the end of playback.
    void Run();

    // How often the engine yielded: the work a run took, whatever span it simulated.
    std::int64_t Passes() const { return passes_; }

private:
    void Yield(double wakeAt) override;
    void SetBarText(const std::string&) override {}
    void EndPlayback(double stopSecond) override;

    // Records a show or clear since the last look; a step makes one at most, and the engine
    // yields (or stops) after every step.
    void RecordTransition();
    // Reads the whole file once: how the load ends, and the index the engine starts at (the
    // first entry starting at or after the start second; else 0).
    void CheckFile(const std::string& path, PlayStart& start);
    // Has the entry the engine reads next in the list, and lets go of those before it.
    void FeedList();

    PlaybackState state_;
    PlaybackEngine engine_;
    bool wasShowing_ = false;
    std::int32_t shownIndex_ = -1;
    std::size_t firstIndex_ = 0;  // the file's index of the list's first entry
    std::optional<SubtitleFileReader> reader_;
    std::int64_t passes_ = 0;
};

}  // namespace trelvo
