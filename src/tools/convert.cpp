/*
 * Converts subtitle files between MicroDVD and SubRip, and from other entry-based formats to
 * either. ConvertFile opens the input and settles the target format and output path. It then
 * builds an Output whose writer refuses to replace existing files. MicroDVD input goes line by
 * line through MicroDvdToSubRip; other inputs go entry by entry through ConvertTimedEntries. Both
 * write one entry per WriteLine, call yield every kEntriesPerYield entries, and close the writer
 * only after the last entry. FrameToMilliseconds and MillisecondsToFrame do the time arithmetic
 * for both directions.
 */
#include "tools/convert.h"

#include <cmath>

#include "formats/microdvd.h"
#include "formats/number_text.h"
#include "formats/subrip.h"
#include "formats/subtitle_format.h"
#include "formats/text_encoding.h"
#include "formats/text_lines.h"
#include "formats/timed_entries.h"
#include "platform/file_names.h"
#include "platform/output_file.h"

namespace trelvo {
namespace {

// Beyond this a time no longer fits the 64-bit milliseconds exactly.
constexpr double kLargestMilliseconds = 9.0e15;

// MicroDVD "|" line separators as SubRip text lines; empty lines would end the entry early.
std::string BarsToTextLines(std::string_view rest) {
    std::string text;
    std::size_t from = 0;
    // Using "<=" lets the text after the last "|" be handled too. Empty pieces are skipped, so
    // "a||b|" gives "a", CR LF, "b".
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

// Text lines (joined by CR LF) without the blank ones, which would end a SubRip entry early.
std::string DropBlankLines(std::string_view text) {
    std::string kept;
    std::size_t from = 0;
    while (from <= text.size()) {
        // Only CR LF separates lines, and a lone LF stays inside its line. For example, "a", CR
        // LF, CR LF, "b" gives "a", CR LF, "b".
        const std::size_t end = std::min(text.find("\r\n", from), text.size());
        const std::string_view line = text.substr(from, end - from);
        // The SubRip reader skips a mark at a line's start, so such a line is blank to it too.
        if (!IsBlankLine(line.starts_with(kByteOrderMark) ? line.substr(kByteOrderMark.size())
                                                          : line)) {
            if (!kept.empty())
                kept += "\r\n";
            kept += line;
        }
        // Adding 2 steps past the CR LF; after the last line, from goes beyond the size and the
        // loop ends.
        from = end + 2;
    }
    return kept;
}

// SubRip text lines (joined by CR LF) as one MicroDVD line with "|" between them.
std::string TextLinesToBars(std::string_view text) {
    std::string rest;
    rest.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR LF pair becomes "|"; a lone CR or LF is copied unchanged, so "a", CR LF, "b"
        // gives "a|b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rest += '|';
            ++i;
        } else {
            rest += text[i];
        }
    }
    return rest;
}

// A conversion that fails returns without closing its writer: nothing of it is left. Texts keep
// their bytes (UTF-16 stays UTF-16), unless toUtf8From names the encoding to decode them from.
struct Output {
    std::string path;
    std::string toUtf8From;
    TextLineWriter writer;
    // When decoding, the texts come out as UTF-8, so the writer takes bytes unchanged instead of
    // writing the input's encoding.
    Output(std::string outputPath, TextEncoding inputEncoding, std::string decodeFrom)
        : path(std::move(outputPath)),
          toUtf8From(std::move(decodeFrom)),
          writer(path, Overwrite::Refused,
                 toUtf8From.empty() ? inputEncoding : TextEncoding::Bytes) {}
    std::string Text(const std::string& text) const {
        return toUtf8From.empty() ? text : DecodeForDisplay(text, toUtf8From);
    }
};

// Once the open has failed, an existing path means the name was already taken; anything else
// counts as failing to create the file.
std::optional<ToolFailure> OpenFailure(const Output& output) {
    if (output.writer.IsOpen())
        return std::nullopt;
    if (PathExists(output.path))
        return ToolFailure{ToolFailureKind::OutputExists, output.path};
    return ToolFailure{ToolFailureKind::CannotCreateOutput, output.path};
}

std::optional<ToolFailure> CloseFailure(Output& output) {
    if (output.writer.Close())
        return std::nullopt;
    // The name may have been taken while converting: that file stays as it is.
    return ToolFailure{
        PathExists(output.path) ? ToolFailureKind::OutputExists : ToolFailureKind::WriteError,
        output.path};
}

std::optional<ToolFailure> MicroDvdToSubRip(RegularFile file, const std::string& inputPath,
                                            Output& output, double rate, const YieldFunction& yield,
                                            ConvertNotes& notes) {
    TextLineReader input(std::move(file));
    if (auto failure = OpenFailure(output))
        return failure;
    std::string line;
    std::string written;
    std::int64_t lineCount = 0;
    // lineCount serves as the line's number, as the SubRip entry number and as the line reported
    // in failures.
    while (input.ReadLine(line)) {
        ++lineCount;
        const auto fields = SplitSubtitleLine(line);
        if (!fields)
            return ToolFailure{ReadFailureKind::MalformedLine, inputPath, lineCount};
        // Frame fields are turned into milliseconds: frame 100 at rate 25 gives 4000 ms.
        const auto startMs = FrameToMilliseconds(ReadNumber(fields->start), rate);
        const auto endMs = FrameToMilliseconds(ReadNumber(fields->end), rate);
        if (!startMs || !endMs)
            return ToolFailure{ToolFailureKind::BadConversion, inputPath, lineCount};
        // Entries with negative times are counted in notes.clampedEntries.
        if (*startMs < 0 || *endMs < 0)
            ++notes.clampedEntries;
        written.clear();
        // The reader leaves a byte-order mark on the first line, so it is written again ahead of
        // the first entry.
        if (lineCount == 1 && line.starts_with(kByteOrderMark))
            written += kByteOrderMark;
        AppendSubRipEntry(written, std::to_string(lineCount), *startMs, *endMs, {},
                          output.Text(BarsToTextLines(fields->rest)));
        if (!output.writer.WriteLine(written))
            return ToolFailure{ToolFailureKind::WriteError, output.path, lineCount};
        if (lineCount % kEntriesPerYield == 0)
            yield();
    }
    if (input.Failed())
        return ToolFailure{input.FailureKind(), inputPath, lineCount + 1};
    return CloseFailure(output);
}

// Appends entry, the count-th, in the format of the output: SubRip with empty text lines
// dropped, or MicroDVD with the text lines joined by "|".
std::optional<ToolFailureKind> AppendConverted(std::string& written, const TimedEntry& entry,
                                               std::int64_t count, bool toSubRip, double rate,
                                               const Output& output) {
    // SubRip output keeps the entry's millisecond times; MicroDVD output turns them into frames,
    // and a time that cannot be converted yields BadConversion.
    if (toSubRip) {
        AppendSubRipEntry(written, std::to_string(count), entry.startMs, entry.endMs, {},
                          output.Text(DropBlankLines(entry.text)));
        return std::nullopt;
    }
    const auto start = MillisecondsToFrame(entry.startMs, rate);
    const auto end = MillisecondsToFrame(entry.endMs, rate);
    if (!start || !end)
        return ToolFailureKind::BadConversion;
    AppendSubtitleLine(written, *start, *end, output.Text(TextLinesToBars(entry.text)));
    return std::nullopt;
}

std::optional<ToolFailure> ConvertTimedEntries(TimedEntryReader& input,
                                               const std::string& inputPath, Output& output,
                                               bool toSubRip, double rate,
                                               const YieldFunction& yield) {
    if (auto failure = OpenFailure(output))
        return failure;
    TimedEntry entry;
    std::string written;
    std::int64_t entryCount = 0;
    while (input.Next(entry)) {
        ++entryCount;
        written.clear();
        if (entryCount == 1 && input.HasByteOrderMark())
            written += kByteOrderMark;
        // A failed conversion is reported at the input line where the entry begins.
        if (const auto why = AppendConverted(written, entry, entryCount, toSubRip, rate, output))
            return ToolFailure{*why, inputPath, entry.line};
        if (!output.writer.WriteLine(written))
            return ToolFailure{ToolFailureKind::WriteError, output.path};
        if (entryCount % kEntriesPerYield == 0)
            yield();
    }
    // The reader's failure is checked after the loop, so a read error that stopped Next is not
    // taken for the end of the file.
    if (input.Failure())
        return ReadFailureOf(*input.Failure(), inputPath);
    return CloseFailure(output);
}

}  // namespace

std::string ConvertedPath(std::string_view inputPath, bool toSubRip) {
    std::size_t nameStart = inputPath.size();
    // The scan moves back to just after the last path separator, so the dots of folder names are
    // never taken as the extension.
    while (nameStart > 0 && !IsPathSeparator(inputPath[nameStart - 1]))
        --nameStart;
    const std::string_view name = inputPath.substr(nameStart);
    // The extension starts at the name's last dot; a leading dot (".hidden") starts none.
    std::size_t dot = name.rfind('.');
    // "a.b.c" loses only ".c". ".hidden" and ".." have no extension, so ".hidden" becomes
    // ".hidden.srt".
    if (dot == std::string_view::npos || dot == 0 || name == "..")
        dot = name.size();
    std::string output(inputPath.substr(0, nameStart + dot));
    output += toSubRip ? ".srt" : ".sub";
    return output;
}

std::optional<std::int64_t> FrameToMilliseconds(double frame, double rate) {
    // The negated test also rejects a NaN rate.
    if (!(rate > 0))
        return std::nullopt;
    const double ms = std::nearbyint(frame * 1000 / rate);
    // The test is false for NaN, so non-finite results fail as well. At rate 23.976, frame 719
    // gives 29988.32, which rounds to 29988 ms.
    if (!(std::fabs(ms) <= kLargestMilliseconds))
        return std::nullopt;
    return static_cast<std::int64_t>(ms);
}

std::optional<double> MillisecondsToFrame(std::int64_t ms, double rate) {
    if (!(rate > 0))
        return std::nullopt;
    // At rate 25, 4000 ms gives frame 100, while 20 ms gives 0.5, which rounds to 0.
    const double frame = std::nearbyint(static_cast<double>(ms) * rate / 1000);
    if (!std::isfinite(frame))
        return std::nullopt;
    return frame;
}

std::optional<ToolFailure> ConvertFile(const std::string& inputPath, double rate,
                                       const YieldFunction& yield, ConvertTarget target,
                                       ConvertNotes* notes, const std::string& toUtf8From) {
    OpenedSubtitleFile input = OpenSubtitleFile(inputPath);
    if (input.failure)
        return ReadFailureOf(*input.failure, inputPath);
    const SubtitleFormatRow& row = FormatRow(input.format);
    const bool fromSubRip = row.format == SubtitleFormat::SubRip;
    // For Other, SubRip input goes to MicroDVD and everything else goes to SubRip.
    const bool toSubRip =
        target == ConvertTarget::Other ? !fromSubRip : target == ConvertTarget::SubRip;
    // Input with no entry reader is read line by line as MicroDVD, so asking for MicroDVD from it
    // is refused as SameFormat, just as SubRip to SubRip is.
    if (toSubRip ? fromSubRip : !row.openEntries)
        return ToolFailure{ToolFailureKind::SameFormat, inputPath, 0, row.name};
    const std::string outputPath = ConvertedPath(inputPath, toSubRip);
    // This check runs before the Output is built, so no writer is ever opened on the input's own
    // name.
    if (OutputIsInput(outputPath, inputPath, input.file))
        return ToolFailure{ToolFailureKind::OutputIsInput, outputPath};
    Output output(outputPath, input.encoding, toUtf8From);
    if (!row.openEntries) {
        ConvertNotes ignored;
        // When the caller passes no notes, the count goes into a local object that is then
        // discarded.
        return MicroDvdToSubRip(std::move(input.file), inputPath, output, rate, yield,
                                notes ? *notes : ignored);
    }
    const auto entries = row.openEntries(std::move(input.file));
    return ConvertTimedEntries(*entries, inputPath, output, toSubRip, rate, yield);
}

}  // namespace trelvo
