#include "tools/convert.h"

#include <cmath>

#include "formats/file_names.h"
#include "formats/microdvd.h"
#include "formats/number_text.h"
#include "formats/subrip.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "platform/text_encoding.h"
#include "tools/subrip_rewrite.h"

namespace trelvo {
namespace {

// Beyond this a time no longer fits the 64-bit milliseconds exactly.
constexpr double kLargestMilliseconds = 9.0e15;

// MicroDVD "|" line separators as SubRip text lines; empty lines would end the entry early.
std::string BarsToTextLines(std::string_view rest) {
    std::string text;
    std::size_t from = 0;
    while (from <= rest.size()) {
        const std::size_t bar = std::min(rest.find('|', from), rest.size());
        if (bar > from) {
            if (!text.empty())
                text += "\r\n";
            text += rest.substr(from, bar - from);
        }
        from = bar + 1;
    }
    return text;
}

// SubRip text lines (joined by CR LF) as one MicroDVD line with "|" between them.
std::string TextLinesToBars(std::string_view text) {
    std::string rest;
    rest.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rest += '|';
            ++i;
        } else {
            rest += text[i];
        }
    }
    return rest;
}

struct Output {
    std::string path;
    TextLineWriter writer;
    Output(std::string outputPath, TextEncoding encoding)
        : path(std::move(outputPath)), writer(path, Overwrite::Refused, encoding) {}
};

// The bytes as read (UTF-8 already for a UTF-16 file), or decoded to UTF-8 when asked.
std::string Recoded(std::string text, const std::string& toUtf8From) {
    if (toUtf8From.empty())
        return text;
    return DecodeForDisplay(text, toUtf8From);
}

// A UTF-16 file is written in its own form again, unless UTF-8 was asked for.
TextEncoding OutputEncoding(TextEncoding input, const std::string& toUtf8From) {
    return toUtf8From.empty() ? input : TextEncoding::Bytes;
}

std::optional<ToolFailure> OpenFailure(const Output& output) {
    if (output.writer.IsOpen())
        return std::nullopt;
    if (PathExists(output.path))
        return ToolFailure{ToolFailureKind::OutputExists, output.path};
    return ToolFailure{ToolFailureKind::CannotCreateOutput, output.path};
}

std::optional<ToolFailure> MicroDvdToSubRip(const std::string& inputPath, double rate,
                                            const std::string& toUtf8From,
                                            const YieldFunction& yield) {
    TextLineReader input(inputPath);
    if (!input.IsOpen())
        return ToolFailure{ToolFailureKind::CannotOpenInput, inputPath};
    Output output(ConvertedPath(inputPath, true), OutputEncoding(input.Encoding(), toUtf8From));
    if (auto failure = OpenFailure(output))
        return failure;
    std::string line;
    std::string written;
    std::int64_t lineCount = 0;
    while (input.ReadLine(line)) {
        ++lineCount;
        const auto fields = SplitSubtitleLine(line);
        if (!fields)
            return ToolFailure{ToolFailureKind::MalformedLine, inputPath, lineCount};
        const auto startMs = FrameToMilliseconds(ReadNumber(fields->start), rate);
        const auto endMs = FrameToMilliseconds(ReadNumber(fields->end), rate);
        if (!startMs || !endMs)
            return ToolFailure{ToolFailureKind::BadConversion, inputPath, lineCount};
        written.clear();
        if (lineCount == 1 && line.starts_with(kByteOrderMark))
            written += kByteOrderMark;
        AppendSubRipEntry(written, std::to_string(lineCount), *startMs, *endMs, {},
                          Recoded(BarsToTextLines(fields->rest), toUtf8From));
        if (!output.writer.WriteLine(written))
            return ToolFailure{ToolFailureKind::WriteError, output.path, lineCount};
        if (lineCount % kEntriesPerYield == 0)
            yield();
    }
    if (input.Failed())
        return ToolFailure{ReadFailureKind(input), inputPath, lineCount + 1};
    if (!output.writer.Close())
        return ToolFailure{ToolFailureKind::WriteError, output.path};
    return std::nullopt;
}

std::optional<ToolFailure> SubRipToMicroDvd(const std::string& inputPath, double rate,
                                            const std::string& toUtf8From,
                                            const YieldFunction& yield) {
    SubRipReader input(inputPath);
    if (!input.IsOpen())
        return ToolFailure{ToolFailureKind::CannotOpenInput, inputPath};
    Output output(ConvertedPath(inputPath, false), OutputEncoding(input.Encoding(), toUtf8From));
    if (auto failure = OpenFailure(output))
        return failure;
    SubRipEntry entry;
    std::string written;
    std::int64_t entryCount = 0;
    while (input.Next(entry)) {
        ++entryCount;
        const auto start = MillisecondsToFrame(entry.startMs, rate);
        const auto end = MillisecondsToFrame(entry.endMs, rate);
        if (!start || !end)
            return ToolFailure{ToolFailureKind::BadConversion, inputPath, input.TimeLineNumber()};
        written.clear();
        if (entryCount == 1 && input.HasByteOrderMark())
            written += kByteOrderMark;
        AppendSubtitleLine(written, *start, *end, Recoded(TextLinesToBars(entry.text), toUtf8From));
        if (!output.writer.WriteLine(written))
            return ToolFailure{ToolFailureKind::WriteError, output.path};
        if (entryCount % kEntriesPerYield == 0)
            yield();
    }
    if (auto failure = SubRipReadFailure(input, inputPath))
        return failure;
    if (!output.writer.Close())
        return ToolFailure{ToolFailureKind::WriteError, output.path};
    return std::nullopt;
}

}  // namespace

std::string ConvertedPath(std::string_view inputPath, bool toSubRip) {
    std::size_t nameStart = inputPath.size();
    while (nameStart > 0 && !IsPathSeparator(inputPath[nameStart - 1]))
        --nameStart;
    const std::string_view name = inputPath.substr(nameStart);
    // The extension starts at the name's last dot; a leading dot (".hidden") starts none.
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..")
        dot = name.size();
    std::string output(inputPath.substr(0, nameStart + dot));
    output += toSubRip ? ".srt" : ".sub";
    return output;
}

std::optional<std::int64_t> FrameToMilliseconds(double frame, double rate) {
    if (!(rate > 0))
        return std::nullopt;
    const double ms = std::nearbyint(frame * 1000 / rate);
    if (!(std::fabs(ms) <= kLargestMilliseconds))
        return std::nullopt;
    return static_cast<std::int64_t>(ms);
}

std::optional<double> MillisecondsToFrame(std::int64_t ms, double rate) {
    if (!(rate > 0))
        return std::nullopt;
    const double frame = std::nearbyint(static_cast<double>(ms) * rate / 1000);
    if (!std::isfinite(frame))
        return std::nullopt;
    return frame;
}

std::optional<ToolFailure> ConvertFile(const std::string& inputPath, double rate,
                                       const YieldFunction& yield, const std::string& toUtf8From) {
    const auto format = DetectSubtitleFormat(inputPath);
    if (!format)
        return ToolFailure{ToolFailureKind::CannotOpenInput, inputPath};
    if (*format == SubtitleFormat::SubRip)
        return SubRipToMicroDvd(inputPath, rate, toUtf8From, yield);
    return MicroDvdToSubRip(inputPath, rate, toUtf8From, yield);
}

}  // namespace trelvo
