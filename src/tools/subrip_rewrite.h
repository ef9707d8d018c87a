#pragma once
// The loop the file tools share for SubRip input: read entry by entry, let the tool change the
// entry, write it, and yield now and then.

#include <cstdint>
#include <optional>
#include <string>

#include "formats/subrip.h"
#include "formats/subrip_reader.h"
#include "formats/text_lines.h"
#include "tools/tool_failure.h"

namespace trelvo {

// The tool failure for the reader's failure, at its line.
std::optional<ToolFailure> SubRipReadFailure(const SubRipReader& input,
                                             const std::string& inputPath);

// Copies every entry of input into output, where change(entry) adjusts the entry in place (its
// number and times) or names why it cannot. A byte-order mark is written back before the first
// entry when writeByteOrderMark says so and the input had one. yield runs after every
// kEntriesPerYield-th entry. Stops at the first failure, leaving the entries written before it;
// entryCount tells how many entries were read.
template <class Change>
std::optional<ToolFailure> RewriteSubRipEntries(SubRipReader& input, const std::string& inputPath,
                                                TextLineWriter& output,
                                                const std::string& outputPath, Change&& change,
                                                bool writeByteOrderMark, const YieldFunction& yield,
                                                std::int64_t& entryCount) {
    SubRipEntry entry;
    std::string written;
    entryCount = 0;
    while (input.Next(entry)) {
        ++entryCount;
        if (const std::optional<ToolFailureKind> why = change(entry))
            return ToolFailure{*why, inputPath, input.TimeLineNumber()};
        written.clear();
        if (entryCount == 1 && writeByteOrderMark && input.HasByteOrderMark())
            written += kByteOrderMark;
        AppendSubRipEntry(written, entry.number, entry.startMs, entry.endMs, entry.timeTail,
                          entry.text);
        if (!output.WriteLine(written))
            return ToolFailure{ToolFailureKind::WriteError, outputPath};
        if (entryCount % kEntriesPerYield == 0)
            yield();
    }
    return SubRipReadFailure(input, inputPath);
}

}  // namespace trelvo
