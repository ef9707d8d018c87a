#pragma once
// How a file tool's run ends when it cannot finish: which file, which line, and why.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "formats/file_access.h"
#include "formats/text_lines.h"

namespace trelvo {

enum class ToolFailureKind {
    EmptyName,           // a file name is empty
    PartIsMergedFile,    // part 2 names the file the merge writes
    CannotOpenInput,     // missing or no access
    CannotCreateOutput,  // the output file cannot be created or emptied
    NotRegularFile,      // an input or output that is a folder, FIFO, device or socket
    OutputIsInput,       // the output is one of the inputs under another name or a link
    LineTooLong,         // a line longer than kMaxSubtitleLineBytes
    ReadError,
    WriteError,
    MalformedLine,       // a line without the "}" of one of its fields
    DelayOutOfRange,     // the delay text leaves the 32-bit range
    BadConversion,       // a division by zero or an overflow while converting a frame
    EmptyPart,           // a merge part without any line
    BadDuration,         // the duration reads 0 seconds or leaves the 32-bit range
    NoLines,             // the estimate's file has no lines
    NoEndFrame,          // the estimate's last line lacks two "}"
    EndFrameOutOfRange,  // the estimate's end frame leaves the 32-bit range
    MissingEntryNumber,  // SubRip: a line where an entry's number should stand
    MalformedTimeLine,   // SubRip: no time line after an entry's number
    MixedFormats,        // merge parts of different formats (SubRip and MicroDVD)
    SubRipHasNoFrames,   // the estimate was given a SubRip file
    OutputExists,        // a conversion would overwrite an existing file
    MixedEncodings,      // merge parts with different byte-order marks
    OddUtf16Length,      // a file with a UTF-16 mark whose length is odd
};

struct ToolFailure {
    ToolFailureKind kind;
    std::string file;         // the file concerned; empty when none is
    std::int64_t line = 0;    // 1-based line, 0 when no line is concerned
    std::string detail = {};  // what the reason speaks of, when it names things (MixedEncodings)
};

// The failure of opening path (an output when isOutput), as a tool reports it.
ToolFailure OpenFailure(FileError error, const std::string& path, bool isOutput);

// Why input stopped reading when it Failed(): LineTooLong, OddUtf16Length or ReadError.
ToolFailureKind ReadFailureKind(const TextLineReader& input);

// A short English reason, e.g. "malformed line (no closing brace)".
std::string_view FailureReason(ToolFailureKind kind);

// Called after every kEntriesPerYield-th entry, so that windows stay responsive.
using YieldFunction = std::function<void()>;
inline constexpr std::int64_t kEntriesPerYield = 500;

}  // namespace trelvo
