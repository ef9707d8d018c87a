#include "formats/subtitle_format.h"

#include "formats/subrip.h"
#include "formats/text_lines.h"

namespace trelvo {

std::optional<SubtitleFormat> DetectSubtitleFormat(const std::string& path) {
    TextLineReader reader(path);
    if (!reader.IsOpen())
        return std::nullopt;
    std::string line;
    bool firstLine = true;
    bool found = false;
    while (reader.ReadLine(line)) {
        if (firstLine && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        firstLine = false;
        if (!IsBlankLine(line)) {
            found = true;
            break;
        }
    }
    if (!found)
        return SubtitleFormat::Blank;
    if (!IsSubRipNumberLine(line) || !reader.ReadLine(line) || !ParseSubRipTimeLine(line))
        return SubtitleFormat::MicroDvd;
    return SubtitleFormat::SubRip;
}

}  // namespace trelvo
