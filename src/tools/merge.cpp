#include "tools/merge.h"

#include <string>
#include <utility>

#include "formats/file_names.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"
#include "tools/subrip_rewrite.h"

namespace trelvo {
namespace {

std::string_view Describe(TextEncoding encoding) {
    return encoding == TextEncoding::Bytes ? "8-bit or UTF-8" : NameOf(encoding);
}

// Copies one part into output shifted by offset; on success lastEnd is the end frame of the
// part's last line as read.
std::optional<ToolFailure> CopyPart(RegularFile partFile, const std::string& partPath,
                                    double offset, TextLineWriter& output,
                                    const std::string& outputPath, const YieldFunction& yield,
                                    double& lastEnd) {
    TextLineReader input(std::move(partFile));
    if (!input.IsOpen())
        return OpenFailure(input.OpenError(), partPath, false);
    // Reading the file being written would chase its own growing end, whatever name led here.
    if (input.File().SameFileAs(output.File()))
        return ToolFailure{ToolFailureKind::PartIsMergedFile, partPath};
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
std::optional<ToolFailure> CopySubRipPart(RegularFile partFile, const std::string& partPath,
                                          std::int64_t offsetMs, TextLineWriter& output,
                                          const std::string& outputPath, bool firstPart,
                                          const YieldFunction& yield, std::int64_t& number,
                                          std::int64_t& lastEndMs) {
    SubRipReader input(std::move(partFile));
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
                                            const std::string& outputPath, TextEncoding encoding,
                                            const YieldFunction& yield) {
    // Part 1 is opened first, so a merged file that is part 1 under another name is refused
    // before it is emptied.
    RegularFile part1(parts[0], RegularFile::Access::Read);
    TextLineWriter output(OpenOutput(outputPath, {&part1}), encoding);
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);
    std::int64_t number = 0;
    std::int64_t part1End = 0;
    if (auto failure = CopySubRipPart(std::move(part1), parts[0], 0, output, outputPath, true,
                                      yield, number, part1End))
        return failure;
    std::int64_t part2End = 0;
    if (auto failure = CopySubRipPart(RegularFile(parts[1], RegularFile::Access::Read), parts[1],
                                      part1End, output, outputPath, false, yield, number, part2End))
        return failure;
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
    // Refused by name before anything is opened or emptied; CopyPart checks the open file too.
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
    // The merged file keeps the parts' bytes, so they must hold their text the same way.
    const TextEncoding encoding = TextLineReader(parts[0]).Encoding();
    const TextEncoding encoding2 = TextLineReader(parts[1]).Encoding();
    if (encoding != encoding2)
        return ToolFailure{ToolFailureKind::MixedEncodings, parts[1], 0,
                           "part 1 " + std::string(Describe(encoding)) + ", part 2 " +
                               std::string(Describe(encoding2))};
    if (format1 == SubtitleFormat::SubRip)
        return MergeSubRipParts(parts, outputPath, encoding, yield);

    // Part 1 is open before the merged file is emptied, so that a merged file that is part 1
    // under another name is refused untouched.
    RegularFile part1(parts[0], RegularFile::Access::Read);
    TextLineWriter output(OpenOutput(outputPath, {&part1}), encoding);
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);
    double part1End = 0;
    if (auto failure = CopyPart(std::move(part1), parts[0], 0, output, outputPath, yield, part1End))
        return failure;
    double part2End = 0;
    if (auto failure = CopyPart(RegularFile(parts[1], RegularFile::Access::Read), parts[1],
                                part1End, output, outputPath, yield, part2End))
        return failure;
    if (!output.Close())
        return ToolFailure{ToolFailureKind::WriteError, outputPath};
    return std::nullopt;
}

}  // namespace trelvo
