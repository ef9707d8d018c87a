#pragma once
// Re-timing a subtitle file: every line's frames converted from one frame rate to another and
// shifted by a delay, written to a new file beside the input.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/tool_failure.h"

namespace trelvo {

// The file a re-timing writes: the input's name with ".txt" appended (a.sub -> a.sub.txt).
std::string RetimedPath(std::string_view inputPath);

// The delay as typed: a clock text (seconds, M:S or H:M:S).
using DelayReader = std::function<std::string()>;

// Reads inputPath line by line and writes RetimedPath(inputPath): each line becomes
// {ConvertFrame(start)}{ConvertFrame(end)}text-without-end-spaces CR LF, converted and written
// before the next line is read, the delay read in whole seconds (ParseClockText); a delay out
// of range fails at the first line. readDelay is asked before the first entry and again after
// every yield, the only moments at which its source can change. The output is written whole or
// not at all (OutputFile): until the run ends, an earlier output stays as it was, and of two
// runs at once the last to end wins. Only regular files are opened; an output that is the
// input under another name (a link) is refused untouched before a byte is read. On any later
// failure (a line longer than kMaxSubtitleLineBytes, too) the lines converted before it are
// what the output holds.
// A SubRip input (OpenSubtitleFile) is written as SubRip: the rates do not apply, every time
// moves by the delay read to the millisecond (ParseClockMilliseconds; times before 0 are
// written as 0), numbers, text bytes and a byte-order mark are kept, and a malformed entry
// fails at its line. The other formats timed in milliseconds are refused (NotRetimed) before
// anything is created.
std::optional<ToolFailure> RetimeFile(const std::string& inputPath, double origRate,
                                      double destRate, const DelayReader& readDelay,
                                      const YieldFunction& yield);

}  // namespace trelvo
