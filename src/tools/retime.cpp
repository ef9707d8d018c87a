#include "tools/retime.h"

#include <cmath>

#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"
#include "tools/subrip_rewrite.h"

namespace trelvo {
namespace {

// SubRip has no frames: the times stay and only the delay moves them.
std::optional<ToolFailure> RetimeSubRip(const std::string& inputPath, const DelayReader& readDelay,
                                        const YieldFunction& yield) {
    SubRipReader input(inputPath);
    if (!input.IsOpen())
        return OpenFailure(input.OpenError(), inputPath, false);
    const std::string outputPath = RetimedPath(inputPath);
    TextLineWriter output(OpenOutput(outputPath, {&input.File()}), input.Encoding());
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);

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
    if (auto failure = RewriteSubRipEntries(input, inputPath, output, outputPath, shift, true,
                                            yieldThenRereadDelay, entryCount))
        return failure;
    if (!output.Close())
        return ToolFailure{ToolFailureKind::WriteError, outputPath};
    return std::nullopt;
}

}  // namespace

std::string RetimedPath(std::string_view inputPath) { return std::string(inputPath) + ".txt"; }

std::optional<ToolFailure> RetimeFile(const std::string& inputPath, double origRate,
                                      double destRate, const DelayReader& readDelay,
                                      const YieldFunction& yield) {
    const auto format = DetectSubtitleFormat(inputPath);
    if (!format)  // opened again only to say why it cannot be
        return OpenFailure(RegularFile(inputPath, RegularFile::Access::Read).Error(), inputPath,
                           false);
    if (*format == SubtitleFormat::SubRip)
        return RetimeSubRip(inputPath, readDelay, yield);
    TextLineReader input(inputPath);
    if (!input.IsOpen())
        return OpenFailure(input.OpenError(), inputPath, false);
    const std::string outputPath = RetimedPath(inputPath);
    TextLineWriter output(OpenOutput(outputPath, {&input.File()}), input.Encoding());
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);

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
    if (auto failure = RewriteLines(input, inputPath, output, outputPath, retime,
                                    yieldThenRereadDelay, lineCount))
        return failure;
    if (!output.Close())
        return ToolFailure{ToolFailureKind::WriteError, outputPath};
    return std::nullopt;
}

}  // namespace trelvo
