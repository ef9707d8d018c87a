/*
 * Turns the boxes' texts into a settled start, loading the list before the start text is read; an
 * empty file box settles nothing.
 */
#include "playback/play_start.h"

#include "formats/clock_text.h"
#include "formats/text_encoding.h"
#include "formats/text_rules.h"

namespace trelvo {

std::optional<PlayStart> SettlePlayStart(const PlayBoxes& boxes, SubtitleList& subtitles,
                                         const LoadProgress& progress) {
    if (boxes.fileBoxText.empty())
        return std::nullopt;
    PlayStart start;
    // Passed to LoadSubtitles, which works the encoding out itself only when given none.
    start.encoding =
        FileEncoding(std::string(TrimBlanks(boxes.fileBoxText)), boxes.encodingChoice, progress);
    start.load = LoadSubtitles(boxes.fileBoxText, boxes.frameRateText, subtitles, progress,
                               boxes.frameTimes, start.encoding);
    start.startSecond = ParseClockText(boxes.startText);
    return start;
}

}  // namespace trelvo
