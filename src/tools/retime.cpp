#include "tools/retime.h"

#include "formats/text_lines.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"

namespace trelvo {

std::string RetimedPath(std::string_view inputPath) { return std::string(inputPath) + ".txt"; }

std::optional<ToolFailure> RetimeFile(const std::string& inputPath, double origRate,
                                      double destRate, const DelayReader& readDelay,
                                      const YieldFunction& yield) {
    TextLineReader input(inputPath);
    if (!input.IsOpen())
        return ToolFailure{ToolFailureKind::CannotOpenInput, inputPath};
    const std::string outputPath = RetimedPath(inputPath);
    TextLineWriter output(outputPath);
    if (!output.IsOpen())
        return ToolFailure{ToolFailureKind::CannotCreateOutput, outputPath};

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
