#include "tools/retime.h"

#include "formats/microdvd.h"
#include "formats/number_text.h"
#include "formats/text_lines.h"
#include "tools/frame_conversion.h"

namespace trelvo {

std::string RetimedPath(std::string_view inputPath) {
    return std::string(inputPath) + ".txt";
}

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

    std::string line;
    std::string written;
    std::optional<double> delay;
    bool delayStale = true;
    std::int64_t lineNumber = 0;
    while (input.ReadLine(line)) {
        ++lineNumber;
        const auto fields = SplitSubtitleLine(line);
        if (!fields)
            return ToolFailure{ToolFailureKind::MalformedLine, inputPath, lineNumber};
        if (delayStale) {
            delay = readDelay();
            delayStale = false;
        }
        if (!delay)
            return ToolFailure{ToolFailureKind::DelayOutOfRange, inputPath, lineNumber};
        const auto start = ConvertFrame(origRate, destRate, ReadNumber(fields->start), *delay);
        const auto end = ConvertFrame(origRate, destRate, ReadNumber(fields->end), *delay);
        if (!start || !end)
            return ToolFailure{ToolFailureKind::BadConversion, inputPath, lineNumber};
        written.clear();
        AppendSubtitleLine(written, *start, *end, fields->rest);
        if (!output.WriteLine(written))
            return ToolFailure{ToolFailureKind::WriteError, outputPath, lineNumber};
        if (lineNumber % kEntriesPerYield == 0) {
            yield();
            delayStale = true;
        }
    }
    if (input.Failed())
        return ToolFailure{ToolFailureKind::ReadError, inputPath, lineNumber + 1};
    if (!output.Close())
        return ToolFailure{ToolFailureKind::WriteError, outputPath};
    return std::nullopt;
}

}  // namespace trelvo
