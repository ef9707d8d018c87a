#include "tools/merge.h"

#include <array>
#include <string>
#include <utility>

#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "platform/output_file.h"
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
    const auto shift = [&](double& start, double& end) -> std::optional<ToolFailureKind> {
        lastEnd = end;  // as read, not as shifted
        if (!ConvertEntryFrames(1, 1, offset, start, end))
            return ToolFailureKind::BadConversion;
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

// Both parts, opened: a failure to open part 2 is reported once part 1 is written.
struct OpenedParts {
    OpenedSubtitleFile part1;
    OpenedSubtitleFile part2;
};

// Writes the merged file: part 1, then part 2, each by copyPart(file, path, firstPart, output).
// The merged file is replaced only when the merge ends (on a reported failure too, holding the
// lines written before it).
template <class CopyPart>
std::optional<ToolFailure> WriteMerged(const std::array<std::string, 2>& parts, OpenedParts opened,
                                       const std::string& outputPath, CopyPart&& copyPart) {
    TextLineWriter output(OutputFile(outputPath, Replace::Existing), opened.part1.encoding);
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);
    const auto copyBoth = [&]() -> std::optional<ToolFailure> {
        if (auto failure = copyPart(std::move(opened.part1.file), parts[0], true, output))
            return failure;
        if (opened.part2.failure)
            return ReadFailureOf(*opened.part2.failure, parts[1]);
        return copyPart(std::move(opened.part2.file), parts[1], false, output);
    };
    return CloseOutput(output, outputPath, copyBoth());
}

// Why the parts cannot be merged as they are, before any file is written.
std::optional<ToolFailure> RefusedFormats(const std::array<std::string, 2>& parts,
                                          const OpenedParts& opened) {
    const std::array<const OpenedSubtitleFile*, 2> both = {&opened.part1, &opened.part2};
    for (std::size_t i = 0; i < both.size(); ++i) {
        const SubtitleFormatRow& row = FormatRow(both[i]->format);
        if (!both[i]->failure && row.openEntries && row.format != SubtitleFormat::SubRip)
            return ToolFailure{ToolFailureKind::NotRetimed, parts[i], 0, row.name};
    }
    const auto known = [](const OpenedSubtitleFile& part) {
        return !part.failure && part.format != SubtitleFormat::Blank;
    };
    if (known(opened.part1) && known(opened.part2) && opened.part1.format != opened.part2.format)
        return ToolFailure{ToolFailureKind::MixedFormats, parts[1]};
    // The merged file keeps the parts' bytes, so they must hold their text the same way.
    if (known(opened.part1) && known(opened.part2) &&
        opened.part1.encoding != opened.part2.encoding)
        return ToolFailure{ToolFailureKind::MixedEncodings,
                           parts[1],
                           0,
                           {},
                           "part 1 " + std::string(Describe(opened.part1.encoding)) + ", part 2 " +
                               std::string(Describe(opened.part2.encoding))};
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
    // Both parts are checked against the merged file before it is touched (telling a part's
    // format reads no more than its first lines, and never a file being written); a part 2
    // that cannot be opened fails in the merge itself, after part 1 is written.
    OpenedParts opened{OpenSubtitleFile(parts[0]), OpenSubtitleFile(parts[1])};
    if (OutputIsInput(outputPath, parts[1], opened.part2.file))
        return ToolFailure{ToolFailureKind::PartIsMergedFile, parts[1]};
    if (OutputIsInput(outputPath, parts[0], opened.part1.file))
        return ToolFailure{ToolFailureKind::OutputIsInput, outputPath};
    if (opened.part1.failure)
        return ReadFailureOf(*opened.part1.failure, parts[0]);
    if (auto refusal = RefusedFormats(parts, opened))
        return refusal;
    if (opened.part1.format == SubtitleFormat::SubRip) {
        std::int64_t number = 0;
        std::int64_t lastEndMs = 0;
        return WriteMerged(
            parts, std::move(opened), outputPath,
            [&](RegularFile file, const std::string& path, bool firstPart, TextLineWriter& output) {
                return CopySubRipPart(std::move(file), path, firstPart ? 0 : lastEndMs, output,
                                      outputPath, firstPart, yield, number, lastEndMs);
            });
    }
    double lastEnd = 0;
    return WriteMerged(
        parts, std::move(opened), outputPath,
        [&](RegularFile file, const std::string& path, bool firstPart, TextLineWriter& output) {
            return CopyPart(std::move(file), path, firstPart ? 0 : lastEnd, output, outputPath,
                            yield, lastEnd);
        });
}

}  // namespace trelvo
