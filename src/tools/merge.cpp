#include "tools/merge.h"

#include <filesystem>

#include <string>

#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"
#include "tools/subrip_rewrite.h"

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

// Copies one SubRip part into output shifted by offsetMs, numbering on from number; on
// success lastEndMs is the end time of the part's last entry as read.
std::optional<ToolFailure> CopySubRipPart(const std::string& partPath, std::int64_t offsetMs,
                                          TextLineWriter& output, const std::string& outputPath,
                                          bool firstPart, const YieldFunction& yield,
                                          std::int64_t& number, std::int64_t& lastEndMs) {
    SubRipReader input(partPath);
    if (!input.IsOpen())
        return ToolFailure{ToolFailureKind::CannotOpenInput, partPath};
    const auto shift = [&](SubRipEntry& entry) -> std::optional<ToolFailureKind> {
        lastEndMs = entry.endMs;
        entry.startMs += offsetMs;
        entry.endMs += offsetMs;
        entry.number = std::to_string(++number);
        return std::nullopt;
    };
    std::int64_t entryCount = 0;
    if (auto failure = RewriteSubRipEntries(input, partPath, output, outputPath, shift, firstPart,
                                            yield, entryCount))
        return failure;
    if (entryCount == 0)
        return ToolFailure{ToolFailureKind::EmptyPart, partPath};
    return std::nullopt;
}

std::optional<ToolFailure> MergeSubRipParts(const std::array<std::string, 2>& parts,
                                            const std::string& outputPath,
                                            const YieldFunction& yield) {
    TextLineWriter output(outputPath);
    if (!output.IsOpen())
        return ToolFailure{ToolFailureKind::CannotCreateOutput, outputPath};
    std::int64_t offsetMs = 0;
    std::int64_t number = 0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        std::int64_t lastEndMs = 0;
        if (auto failure = CopySubRipPart(parts[part], offsetMs, output, outputPath, part == 0,
                                          yield, number, lastEndMs))
            return failure;
        offsetMs = lastEndMs;
    }
    if (!output.Close())
        return ToolFailure{ToolFailureKind::WriteError, outputPath};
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

    // A part that cannot be opened, or an empty one, fails in the merge itself.
    const auto format1 = DetectSubtitleFormat(parts[0]);
    const auto format2 = DetectSubtitleFormat(parts[1]);
    const auto known = [](const auto& format) {
        return format && *format != SubtitleFormat::Blank;
    };
    if (known(format1) && known(format2) && *format1 != *format2)
        return ToolFailure{ToolFailureKind::MixedFormats, parts[1]};
    if (format1 == SubtitleFormat::SubRip)
        return MergeSubRipParts(parts, outputPath, yield);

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
