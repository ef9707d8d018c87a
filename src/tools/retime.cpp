#include "tools/retime.h"

#include <cmath>
#include <utility>

#include "formats/output_file.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"
#include "tools/subrip_rewrite.h"

namespace trelvo {
namespace {

// SubRip has no frames: the times stay and only the delay moves them.
std::optional<ToolFailure> RetimeSubRip(SubRipReader& input, const std::string& inputPath,
                                        TextLineWriter& output, const std::string& outputPath,
                                        const DelayReader& readDelay, const YieldFunction& yield) {
    std::optional<double> delay;
    bool delayStale = true;
    const auto shift = [&](SubRipEntry& entry) -> std::optional<ToolFailureKind> {
        if (delayStale) {
            delay = readDelay();
            delayStale = false;
        }
        if (!delay)
            return ToolFailureKind::DelayOutOfRange;
        // Whole seconds within the 32-bit range: the product is exact.
        const auto delayMs = static_cast<std::int64_t>(std::llround(*delay * 1000));
        entry.startMs += delayMs;
        entry.endMs += delayMs;
        return std::nullopt;
    };
    const YieldFunction yieldThenRereadDelay = [&] {
        yield();
        delayStale = true;
    };
    std::int64_t entryCount = 0;
    return RewriteSubRipEntries(input, inputPath, output, outputPath, shift, true,
                                yieldThenRereadDelay, entryCount);
}

std::optional<ToolFailure> RetimeMicroDvd(TextLineReader& input, const std::string& inputPath,
                                          TextLineWriter& output, const std::string& outputPath,
                                          double origRate, double destRate,
                                          const DelayReader& readDelay,
                                          const YieldFunction& yield) {
    std::optional<double> delay;
    bool delayStale = true;
    const auto retime = [&](double& start, double& end) -> std::optional<ToolFailureKind> {
        if (delayStale) {
            delay = readDelay();
            delayStale = false;
        }
        if (!delay)
            return ToolFailureKind::DelayOutOfRange;
        const auto newStart = ConvertFrame(origRate, destRate, start, *delay);
        const auto newEnd = ConvertFrame(origRate, destRate, end, *delay);
        if (!newStart || !newEnd)
            return ToolFailureKind::BadConversion;
        start = *newStart;
        end = *newEnd;
        return std::nullopt;
    };
    // The delay box can only change while the window yields.
    const YieldFunction yieldThenRereadDelay = [&] {
        yield();
        delayStale = true;
    };
    std::int64_t lineCount = 0;
    return RewriteLines(input, inputPath, output, outputPath, retime, yieldThenRereadDelay,
                        lineCount);
}

}  // namespace

std::string RetimedPath(std::string_view inputPath) { return std::string(inputPath) + ".txt"; }

std::optional<ToolFailure> RetimeFile(const std::string& inputPath, double origRate,
                                      double destRate, const DelayReader& readDelay,
                                      const YieldFunction& yield) {
    RegularFile inputFile(inputPath, RegularFile::Access::Read);
    if (!inputFile.IsOpen())
        return OpenFailure(inputFile.Error(), inputPath, false);
    const std::string outputPath = RetimedPath(inputPath);
    if (OutputIsInput(outputPath, inputPath, inputFile))
        return ToolFailure{ToolFailureKind::OutputIsInput, outputPath};
    const auto format = DetectSubtitleFormat(inputPath);
    if (!format)  // opened again only to say why it cannot be
        return OpenFailure(RegularFile(inputPath, RegularFile::Access::Read).Error(), inputPath,
                           false);
    TextLineWriter output(OutputFile(outputPath, Replace::Existing));
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);
    if (*format == SubtitleFormat::SubRip) {
        SubRipReader input(std::move(inputFile));
        return CloseOutput(output, outputPath,
                           RetimeSubRip(input, inputPath, output, outputPath, readDelay, yield));
    }
    TextLineReader input(std::move(inputFile));
    return CloseOutput(
        output, outputPath,
        RetimeMicroDvd(input, inputPath, output, outputPath, origRate, destRate, readDelay, yield));
}

}  // namespace trelvo
