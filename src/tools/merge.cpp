#include "tools/merge.h"

#include <filesystem>

#include "formats/microdvd.h"
#include "formats/number_text.h"
#include "formats/text_lines.h"
#include "tools/frame_conversion.h"

namespace trelvo {
namespace {

// Same file whichever way it is named (relative, through links, or a hard link to it).
bool NameTheSameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::equivalent(a, b, error))
        return true;
    const fs::path canonicalA = fs::weakly_canonical(a, error);
    if (error)
        return a == b;
    const fs::path canonicalB = fs::weakly_canonical(b, error);
    if (error)
        return a == b;
    return canonicalA == canonicalB;
}

// Copies one part into output shifted by offset; on success lastEnd is the end frame of the
// part's last line as read.
std::optional<ToolFailure> CopyPart(const std::string& partPath, double offset,
                                    TextLineWriter& output, const std::string& outputPath,
                                    const YieldFunction& yield, double& lastEnd) {
    TextLineReader input(partPath);
    if (!input.IsOpen())
        return ToolFailure{ToolFailureKind::CannotOpenInput, partPath};
    std::string line;
    std::string written;
    std::int64_t lineNumber = 0;
    while (input.ReadLine(line)) {
        ++lineNumber;
        const auto fields = SplitSubtitleLine(line);
        if (!fields)
            return ToolFailure{ToolFailureKind::MalformedLine, partPath, lineNumber};
        const double end = ReadNumber(fields->end);
        const auto newStart = ConvertFrame(1, 1, ReadNumber(fields->start), offset);
        const auto newEnd = ConvertFrame(1, 1, end, offset);
        if (!newStart || !newEnd)
            return ToolFailure{ToolFailureKind::BadConversion, partPath, lineNumber};
        written.clear();
        AppendSubtitleLine(written, *newStart, *newEnd, fields->rest);
        if (!output.WriteLine(written))
            return ToolFailure{ToolFailureKind::WriteError, outputPath, lineNumber};
        lastEnd = end;
        if (lineNumber % kEntriesPerYield == 0)
            yield();
    }
    if (input.Failed())
        return ToolFailure{ToolFailureKind::ReadError, partPath, lineNumber + 1};
    if (lineNumber == 0)
        return ToolFailure{ToolFailureKind::EmptyPart, partPath};
    return std::nullopt;
}

}  // namespace

std::string MergedPath(std::string_view part1Path) {
    return std::string(part1Path) + ".txt";
}

std::optional<ToolFailure> MergeParts(const std::array<std::string, 2>& parts,
                                      const YieldFunction& yield) {
    for (const std::string& part : parts) {
        if (part.empty())
            return ToolFailure{ToolFailureKind::EmptyName, part};
    }
    const std::string outputPath = MergedPath(parts[0]);
    // Reading the file being written would chase its own growing end.
    if (NameTheSameFile(parts[1], outputPath))
        return ToolFailure{ToolFailureKind::PartIsMergedFile, parts[1]};

    TextLineWriter output(outputPath);
    if (!output.IsOpen())
        return ToolFailure{ToolFailureKind::CannotCreateOutput, outputPath};
    double offset = 0;
    for (const std::string& part : parts) {
        double lastEnd = 0;
        if (auto failure = CopyPart(part, offset, output, outputPath, yield, lastEnd))
            return failure;
        offset = lastEnd;
    }
    if (!output.Close())
        return ToolFailure{ToolFailureKind::WriteError, outputPath};
    return std::nullopt;
}

}  // namespace trelvo
