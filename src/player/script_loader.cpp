#include "player/script_loader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "formats/number_text.h"
#include "formats/subrip_reader.h"
#include "formats/subrip_tags.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

// Bar positions are 16-bit: from this 1-based position on a bar cannot be handled.
constexpr std::size_t kFirstUnreachablePosition = 32767;
// Few subtitle lines are shorter ("{1}{2}Hi" and its line end): the entry count a file's
// size suggests. Room reserved beyond the real count is never touched, so costs no memory;
// the bound keeps a huge file from asking for more address space than it will use soon.
constexpr std::uintmax_t kShortLineBytes = 12;
constexpr std::uintmax_t kMostEntriesReserved = 1'000'000;

// Room for the entries the file probably holds, so that a large list is not built by
// repeated copies into ever new memory: on a first load that is half of its time.
void ReserveForFile(const std::string& path, std::vector<SubtitleEntry>& subtitles) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error)
        subtitles.reserve(
            static_cast<std::size_t>(std::min(bytes / kShortLineBytes, kMostEntriesReserved)));
}

// The whole second in which a time lies; integer division would round negative times up.
std::optional<std::int32_t> SecondOf(std::int64_t ms) {
    return FloorToInt32(static_cast<double>(ms) / 1000);
}

LoadOutcome LoadSubRip(const std::string& path, std::vector<SubtitleEntry>& subtitles) {
    SubRipReader reader(path);
    if (!reader.IsOpen())
        return {LoadFailure::CannotOpen, 0};
    SubRipEntry read;
    while (reader.Next(read)) {
        const auto start = SecondOf(read.startMs);
        const auto end = SecondOf(read.endMs);
        if (!start || !end)
            return {LoadFailure::BadFrameRate, reader.TimeLineNumber()};
        subtitles.push_back(
            {static_cast<double>(*start), static_cast<double>(*end), StripSubRipTags(read.text)});
    }
    switch (reader.Problem()) {
        case SubRipProblem::None:
            return {};
        case SubRipProblem::MissingNumber:
            return {LoadFailure::MissingEntryNumber, reader.ProblemLine()};
        case SubRipProblem::MalformedTimeLine:
            return {LoadFailure::MalformedTimeLine, reader.ProblemLine()};
        case SubRipProblem::LineTooLong:
            return {LoadFailure::LineTooLong, reader.ProblemLine()};
        case SubRipProblem::ReadError:
            break;
    }
    return {LoadFailure::CannotOpen, reader.ProblemLine()};
}

}  // namespace

std::optional<std::int32_t> FRate(std::string_view frameText, double rate) {
    if (rate == 0)
        return std::nullopt;
    return FloorToInt32(ReadNumber(frameText) / rate);
}

std::optional<std::string> BarsToBreaks(std::string_view text) {
    // Most texts hold no bar: taken as they are, short ones need no allocation of their own,
    // which is most of the time a large file takes to load.
    if (text.find('|') == std::string_view::npos)
        return std::string(text);
    std::string result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '|') {
            result += text[i];
            continue;
        }
        // The bar's position in the text as rewritten so far, where earlier bars became CR LF.
        if (result.size() + 1 >= kFirstUnreachablePosition)
            return std::nullopt;
        if (i + 1 < text.size())
            result += "\r\n";
    }
    return result;
}

LoadOutcome LoadSubtitles(std::string_view fileBoxText, std::string_view frameRateText,
                          std::vector<SubtitleEntry>& subtitles) {
    subtitles.clear();
    const std::string path(TrimBlanks(fileBoxText));
    const auto format = DetectSubtitleFormat(path);
    if (!format)  // opened again only to say why it cannot be
        return {RegularFile(path, RegularFile::Access::Read).Error() == FileError::NotRegular
                    ? LoadFailure::NotRegularFile
                    : LoadFailure::CannotOpen,
                0};
    if (*format == SubtitleFormat::SubRip)
        return LoadSubRip(path, subtitles);
    TextLineReader reader{path};
    if (!reader.IsOpen())
        return {reader.OpenError() == FileError::NotRegular ? LoadFailure::NotRegularFile
                                                            : LoadFailure::CannotOpen,
                0};
    ReserveForFile(path, subtitles);
    const double rate = ReadNumber(frameRateText);
    std::string line;
    std::int64_t lineNumber = 0;
    while (reader.ReadLine(line)) {
        ++lineNumber;
        SubtitleEntry& entry = subtitles.emplace_back();
        const auto fields = SplitSubtitleLine(line);
        if (!fields)
            return {LoadFailure::MalformedLine, lineNumber};
        const auto start = FRate(fields->start, rate);
        if (!start)
            return {LoadFailure::BadFrameRate, lineNumber};
        entry.start = *start;
        const auto end = FRate(fields->end, rate);
        if (!end)
            return {LoadFailure::BadFrameRate, lineNumber};
        entry.end = *end;
        auto text = BarsToBreaks(fields->rest);
        if (!text)
            return {LoadFailure::BarTooFar, lineNumber};
        entry.text = std::move(*text);
    }
    if (reader.Failed())
        return {reader.LineTooLong() ? LoadFailure::LineTooLong : LoadFailure::CannotOpen,
                lineNumber + 1};
    return {};
}

}  // namespace trelvo
