#pragma once
// The start of playback, settled from the main window's boxes before anything is shown: the
// list loaded and the start second read, so that a start that cannot play changes nothing on
// the screen.

#include <optional>
#include <string>

#include "playback/script_loader.h"

namespace trelvo {

// The texts of the boxes a start reads, taken once when Play is pressed.
struct PlayBoxes {
    std::string fileBoxText;    // TxtFileName, untrimmed
    std::string frameRateText;  // CmbFrameRate
    std::string startText;      // TxtStartHs
    // MicroDVD in milliseconds when the exact way is chosen for it (SubRip always is).
    FrameTimes frameTimes = FrameTimes::WholeSeconds;
    std::string encodingChoice = {};  // the encoding chosen for files: "" for automatic
};

struct PlayStart {
    LoadOutcome load;                   // of the list now in subtitles
    std::optional<double> startSecond;  // nullopt when the start text leaves the 32-bit range
    std::string encoding = {};          // the file's, as FileEncoding names it
};

// nullopt when the file box is empty: then nothing is loaded and nothing happens. Otherwise
// the file is loaded into subtitles (LoadSubtitles in the encoding FileEncoding gives for the
// choice, calling progress through the load) and the start text read (ParseClockText).
std::optional<PlayStart> SettlePlayStart(const PlayBoxes& boxes, SubtitleList& subtitles,
                                         const LoadProgress& progress = {});

}  // namespace trelvo
