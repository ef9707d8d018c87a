#include "tools/merge.h"

#include <array>
#include <string>
#include <utility>

#include "formats/output_file.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"
#include "tools/subrip_rewrite.h"

namespace trelvo {
namespace {

// Copies one part into output shifted by offset; on success lastEnd is the end frame of the
// part's last line as read.
std::optional<ToolFailure> CopyPart(RegularFile partFile, const std::string& partPath,
                                    double offset, TextLineWriter& output,
                                    const std::string& outputPath, const YieldFunction& yield,
                                    double& lastEnd) {
    TextLineReader input(std::move(partFile));
    if (!input.IsOpen())
        return OpenFailure(input.OpenError(), partPath, false);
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
        return OpenFailure(input.OpenError(), partPath, false);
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

std::optional<ToolFailure> MergeSubRipParts(std::array<RegularFile, 2>& files,
                                            const std::array<std::string, 2>& parts,
                                            TextLineWriter& output, const std::string& outputPath,
                                            const YieldFunction& yield) {
    std::int64_t number = 0;
    std::int64_t part1End = 0;
    if (auto failure = CopySubRipPart(std::move(files[0]), parts[0], 0, output, outputPath, true,
                                      yield, number, part1End))
        return failure;
    std::int64_t part2End = 0;
    return CopySubRipPart(std::move(files[1]), parts[1], part1End, output, outputPath, false, yield,
                          number, part2End);
}

std::optional<ToolFailure> MergeMicroDvdParts(std::array<RegularFile, 2>& files,
                                              const std::array<std::string, 2>& parts,
                                              TextLineWriter& output, const std::string& outputPath,
                                              const YieldFunction& yield) {
    double part1End = 0;
    if (auto failure =
            CopyPart(std::move(files[0]), parts[0], 0, output, outputPath, yield, part1End))
        return failure;
    double part2End = 0;
    return CopyPart(std::move(files[1]), parts[1], part1End, output, outputPath, yield, part2End);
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
    // Both parts are checked against the merged file before a byte of either is read; a part
    // that cannot be opened fails in the merge itself, after what comes before it is written.
    std::array<RegularFile, 2> files{RegularFile(parts[0], RegularFile::Access::Read),
                                     RegularFile(parts[1], RegularFile::Access::Read)};
    if (OutputIsInput(outputPath, parts[1], files[1]))
        return ToolFailure{ToolFailureKind::PartIsMergedFile, parts[1]};
    if (OutputIsInput(outputPath, parts[0], files[0]))
        return ToolFailure{ToolFailureKind::OutputIsInput, outputPath};

    const auto format1 = DetectSubtitleFormat(parts[0]);
    const auto format2 = DetectSubtitleFormat(parts[1]);
    const auto known = [](const auto& format) {
        return format && *format != SubtitleFormat::Blank;
    };
    if (known(format1) && known(format2) && *format1 != *format2)
        return ToolFailure{ToolFailureKind::MixedFormats, parts[1]};

    TextLineWriter output(OutputFile(outputPath, Replace::Existing));
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);
    return CloseOutput(output, outputPath,
                       format1 == SubtitleFormat::SubRip
                           ? MergeSubRipParts(files, parts, output, outputPath, yield)
                           : MergeMicroDvdParts(files, parts, output, outputPath, yield));
}

}  // namespace trelvo
