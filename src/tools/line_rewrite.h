#pragma once
// The loop both file tools share: read a subtitle file line by line, take each line apart,
// let the tool compute the two frames to write, write the line, and yield now and then.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/microdvd.h"
#include "formats/number_text.h"
#include "formats/text_lines.h"
#include "tools/tool_failure.h"

namespace trelvo {

// Writes {start}{end}text-without-end-spaces as a line of output: straight into its buffer
// when it takes it, else through spare. False on a write error.
inline bool WriteSubtitleLine(TextLineWriter& output, double start, double end,
                              std::string_view text, std::string& spare) {
    if (char* room = output.LineRoom(SubtitleLineRoom(text))) {
        output.EndLine(WriteSubtitleLine(room, start, end, text));
        return true;
    }
    spare.clear();
    AppendSubtitleLine(spare, start, end, text);
    return output.WriteLine(spare);
}

// Copies every line of input (named inputPath) into output (named outputPath) as
// {start}{end}text-without-end-spaces, where convert(start, end) turns the frames read from
// the line into the frames to write, in place, or names why it cannot. yield runs after every
// kEntriesPerYield-th line. Stops at the first failure, leaving the lines written before it;
// lineCount tells how many lines were read.
template <class Convert>
std::optional<ToolFailure> RewriteLines(TextLineReader& input, const std::string& inputPath,
                                        TextLineWriter& output, const std::string& outputPath,
                                        Convert&& convert, const YieldFunction& yield,
                                        std::int64_t& lineCount) {
    std::string_view line;
    std::string written;
    lineCount = 0;
    while (input.ReadLine(line)) {
        ++lineCount;
        const auto fields = SplitSubtitleLine(line);
        if (!fields)
            return ToolFailure{ReadFailureKind::MalformedLine, inputPath, lineCount};
        double start = ReadNumber(fields->start);
        double end = ReadNumber(fields->end);
        if (const std::optional<ToolFailureKind> why = convert(start, end))
            return ToolFailure{*why, inputPath, lineCount};
        if (!WriteSubtitleLine(output, start, end, fields->rest, written))
            return ToolFailure{ToolFailureKind::WriteError, outputPath, lineCount};
        if (lineCount % kEntriesPerYield == 0)
            yield();
    }
    if (input.Failed())
        return ToolFailure{input.FailureKind(), inputPath, lineCount + 1};
    return std::nullopt;
}

// Ends a tool's writing: what was written, up to a failure too, is put in outputPath's place.
// The failure, else a write error when that fails.
inline std::optional<ToolFailure> CloseOutput(TextLineWriter& output, const std::string& outputPath,
                                              std::optional<ToolFailure> failure) {
    if (!output.Close() && !failure)
        return ToolFailure{ToolFailureKind::WriteError, outputPath};
    return failure;
}

}  // namespace trelvo
