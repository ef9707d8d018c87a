#pragma once
// Telling a SubRip file from a MicroDVD one by its first lines.

#include <optional>
#include <string>

namespace trelvo {

// Blank: no line but blank ones (or none), which every reader takes as MicroDVD.
enum class SubtitleFormat { MicroDvd, SubRip, Blank };

// SubRip when the first non-blank line (after a UTF-8 byte-order mark) holds only a number and
// the line right after it is a SubRip time line, lines ending at CR LF, CR or LF; Blank when
// there is no non-blank line; MicroDVD otherwise. nullopt when the file cannot be opened.
std::optional<SubtitleFormat> DetectSubtitleFormat(const std::string& path);

}  // namespace trelvo
