#pragma once
// How a file tool's run ends when it cannot finish: which file, which line, and why.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "formats/read_failure.h"
#include "platform/file_access.h"

namespace trelvo {

// The failures of the tools' own work; those of reading an input are ReadFailureKind.
enum class ToolFailureKind {
    EmptyName,           // a file name is empty
    PartIsMergedFile,    // part 2 names the file the merge writes
    CannotCreateOutput,  // the output file cannot be created or emptied
    NotRegularOutput,    // an output that is a folder, FIFO, device or socket
    OutputIsInput,       // the output is one of the inputs under another name or a link
    WriteError,
    DelayOutOfRange,     // the delay text leaves the 32-bit range
    BadConversion,       // a division by zero or an overflow while converting a frame
    EmptyPart,           // a merge part without any line
    BadDuration,         // the duration reads 0 seconds or leaves the 32-bit range
    NoLines,             // the estimate's file has no lines
    NoEndFrame,          // the estimate's last line lacks two "}"
    EndFrameOutOfRange,  // the estimate's end frame leaves the 32-bit range
    MixedFormats,        // merge parts of different formats (SubRip and MicroDVD)
    NoFrames,            // the estimate was given a file timed in milliseconds
    NotRetimed,          // retime or merge of a format they do not rewrite
    OutputExists,        // a conversion would overwrite an existing file
    SameFormat,          // a conversion into the format the file already has
    MixedEncodings,      // merge parts with different byte-order marks
};

using ToolFailureWhy = std::variant<ReadFailureKind, ToolFailureKind>;

struct ToolFailure {
    ToolFailureWhy kind;
    std::string file;              // the file concerned; empty when none is
    std::int64_t line = 0;         // 1-based line, 0 when no line is concerned
    std::string_view format = {};  // the format named by NoFrames, NotRetimed and SameFormat
    std::string detail = {};  // what the reason speaks of, when it names things (MixedEncodings)
};

// The failure of opening path (an output when isOutput), as a tool reports it.
ToolFailure OpenFailure(FileError error, const std::string& path, bool isOutput);

// A read failure of path, at its line.
ToolFailure ReadFailureOf(const ReadFailure& failure, const std::string& path);

// A short English reason, e.g. "malformed line (a field without its closing brace)".
std::string FailureReason(const ToolFailure& failure);

// Called after every kEntriesPerYield-th entry, so that windows stay responsive.
using YieldFunction = std::function<void()>;
inline constexpr std::int64_t kEntriesPerYield = 500;

}  // namespace trelvo
