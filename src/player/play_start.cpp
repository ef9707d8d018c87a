/*
 * Loads the list named in the file box and reads the start text into one PlayStart; an empty file
 * box yields nullopt before anything is loaded.
 */
#include "player/play_start.h"

#include "formats/clock_text.h"

namespace trelvo {

std::optional<PlayStart> SettlePlayStart(const PlayBoxes& boxes, SubtitleList& subtitles,
                                         const LoadProgress& progress) {
    if (boxes.fileBoxText.empty())
        return std::nullopt;
    PlayStart start;
    start.load = LoadSubtitles(boxes.fileBoxText, boxes.frameRateText, subtitles, progress,
                               boxes.frameTimes);
    start.startSecond = ParseClockText(boxes.startText);
    return start;
}

}  // namespace trelvo
