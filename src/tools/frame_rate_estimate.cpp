/*
 * Estimates the frame rate from a film duration and the end frame of a subtitle file's last line.
 * The duration is parsed first, and a plain "0" gives an empty label without touching the file.
 * Only frame-timed files are read: every line is read, and only the last is kept. The end frame is
 * taken from between its first two "}" and rounded to 32 bits. The end frame divided by the
 * seconds, cut to three decimals, becomes the label.
 */
#include "tools/frame_rate_estimate.h"

#include "formats/clock_text.h"
#include "formats/number_text.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

RateEstimate Failed(ToolFailureKind kind, const std::string& path = {}, std::int64_t line = 0) {
    return RateEstimate{ToolFailure{kind, path, line}, {}};
}

// Drops every digit beyond the third after the point of the number's written text.
double CutToThreeDecimals(double rate) {
    // The cut works on the written text: "23.96666" keeps "23.966". A text with fewer decimals is
    // kept whole, because substr stops at the end.
    const std::string text = WriteNumber(rate);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return rate;
    return ReadNumber(std::string_view(text).substr(0, point + 4));
}

}  // namespace

RateEstimate EstimateFrameRate(std::string_view durationText, const std::string& path) {
    const std::string_view duration = TrimBlanks(durationText);
    // This is not a failure: the estimate has no failure and an empty label.
    if (duration == "0")
        return {};
    const auto seconds = ParseClockText(duration);
    if (!seconds || *seconds == 0)
        return Failed(ToolFailureKind::BadDuration);

    OpenedSubtitleFile opened = OpenSubtitleFile(path);
    if (opened.failure)
        return RateEstimate{ReadFailureOf(*opened.failure, path), {}};
    // A format with an entry reader is timed in milliseconds and has no frames to read.
    if (const SubtitleFormatRow& row = FormatRow(opened.format); row.openEntries)
        return RateEstimate{ToolFailure{ToolFailureKind::NoFrames, path, 0, row.name}, {}};
    TextLineReader input(std::move(opened.file));
    std::string line;
    std::string lastLine;
    std::int64_t lineCount = 0;
    while (input.ReadLine(line)) {
        ++lineCount;
        // The swap keeps the last line read without copying it. When the last line is blank, the
        // search below finds no "}" and fails with NoEndFrame.
        lastLine.swap(line);
    }
    if (input.Failed())
        return RateEstimate{ToolFailure{input.FailureKind(), path, lineCount + 1}, {}};
    if (lineCount == 0)
        return Failed(ToolFailureKind::NoLines, path);

    const std::size_t first = lastLine.find('}');
    const std::size_t second = first == std::string::npos ? first : lastLine.find('}', first + 1);
    if (second == std::string::npos)
        return Failed(ToolFailureKind::NoEndFrame, path, lineCount);
    // first + 2 <= second + 1 <= size, so the start is never past the end.
    const std::string_view field = std::string_view(lastLine).substr(first + 2, second - first - 1);
    const auto endFrame = RoundToInt32(ReadNumber(field));
    if (!endFrame)
        return Failed(ToolFailureKind::EndFrameOutOfRange, path, lineCount);
    // At 719 frames over 30 seconds, 23.9666 becomes " 23.966".
    return RateEstimate{std::nullopt, WriteNumber(CutToThreeDecimals(*endFrame / *seconds))};
}

}  // namespace trelvo
