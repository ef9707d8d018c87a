#pragma once
// Merging the subtitle files of a film's two parts into one, part 2 shifted behind part 1.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tools/tool_failure.h"

namespace trelvo {

// The file a merge writes: part 1's name with ".txt" appended.
std::string MergedPath(std::string_view part1Path);

// Writes MergedPath(parts[0]): part 1's lines, then part 2's shifted by the end frame of part
// 1's last line as read (fractions kept); each line is
// {round(start)+floor(offset)}{round(end)+floor(offset)}text-without-end-spaces CR LF, halves
// rounding up. The yield count starts afresh for each part. The merged file is written whole
// or not at all (OutputFile): until the merge ends, an earlier one stays as it was.
// Refused before any byte is read or the merged file touched: an empty part name, a part 2
// that is the merged file itself, a merged file that is part 1, under whatever names or links
// (a link to the merged file not written yet, too), and a part 1 that cannot be opened (or is
// not a regular file). A part 2 that cannot be opened, a malformed line, a line longer than
// kMaxSubtitleLineBytes or a part without lines ends the merge; the lines written before it
// are what the merged file holds.
// SubRip parts are merged as SubRip: part 2's times shifted by part 1's last end time as read,
// every entry numbered from 1, text bytes kept, part 1's byte-order mark written back. Parts of
// different formats, and parts in the other formats timed in milliseconds (NotRetimed), are
// refused before the merged file is touched.
std::optional<ToolFailure> MergeParts(const std::array<std::string, 2>& parts,
                                      const YieldFunction& yield);

}  // namespace trelvo
