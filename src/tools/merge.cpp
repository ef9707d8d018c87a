#include "tools/merge.h"

#include <filesystem>

#include "formats/text_lines.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"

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
    const auto shift = [&](double& start, double& end) -> std::optional<ToolFailureKind> {
        lastEnd = end;  // as read, not as shifted
        const auto newStart = ConvertFrame(1, 1, start, offset);
        const auto newEnd = ConvertFrame(1, 1, end, offset);
        if (!newStart || !newEnd)
            return ToolFailureKind::BadConversion;
        start = *newStart;
        end = *newEnd;
        return std::nullopt;
    };
    std::int64_t lineCount = 0;
    if (auto failure = RewriteLines(input, partPath, output, outputPath, shift, yield, lineCount))
        return failure;
    if (lineCount == 0)
        return ToolFailure{ToolFailureKind::EmptyPart, partPath};
    return std::nullopt;
}

}  // namespace

std::string MergedPath(std::string_view part1Path) { return std::string(part1Path) + ".txt"; }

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
