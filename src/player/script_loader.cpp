#include "player/script_loader.h"

#include "formats/number_text.h"
#include "formats/subrip_reader.h"
#include "formats/subrip_tags.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"
#include "platform/text_encoding.h"

namespace trelvo {
namespace {

// Bar positions are 16-bit: from this 1-based position on a bar cannot be handled.
constexpr std::size_t kFirstUnreachablePosition = 32767;
// What a SubRip entry's number and time lines take, near enough for pacing the progress calls.
constexpr std::size_t kTimeLineBytes = 40;

// The whole second in which a time lies; integer division would round negative times up.
std::optional<std::int32_t> SecondOf(std::int64_t ms) {
    return FloorToInt32(static_cast<double>(ms) / 1000);
}

// Calls progress once every kLoadProgressBytes counted.
class ProgressPacer {
public:
    explicit ProgressPacer(const LoadProgress& progress) : progress_(progress) {}
    void Count(std::size_t bytes) {
        counted_ += bytes;
        if (counted_ < kLoadProgressBytes || !progress_)
            return;
        counted_ = 0;
        progress_();
    }

private:
    const LoadProgress& progress_;
    std::size_t counted_ = 0;
};

LoadOutcome LoadSubRip(const std::string& path, std::string_view encoding, SubtitleList& subtitles,
                       ProgressPacer& pacer) {
    SubRipReader reader(path);
    if (!reader.IsOpen())
        return {LoadFailure::CannotOpen, 0};
    SubRipEntry read;
    while (reader.Next(read)) {
        const auto start = SecondOf(read.startMs);
        const auto end = SecondOf(read.endMs);
        if (!start || !end)
            return {LoadFailure::BadFrameRate, reader.TimeLineNumber()};
        subtitles.push_back({static_cast<double>(*start), static_cast<double>(*end),
                             DecodeForDisplay(StripSubRipTags(read.text), encoding)});
        pacer.Count(read.text.size() + kTimeLineBytes);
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
    // Most texts hold no bar: one copy, without the character-by-character rewrite.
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

namespace {

// LoadSubtitles once the file's encoding is known.
LoadOutcome LoadDecoded(const std::string& path, std::string_view frameRateText,
                        const std::string& encoding, SubtitleList& subtitles,
                        const LoadProgress& progress) {
    subtitles.clear();
    ProgressPacer pacer(progress);
    const auto format = DetectSubtitleFormat(path);
    if (!format)  // opened again only to say why it cannot be
        return {RegularFile(path, RegularFile::Access::Read).Error() == FileError::NotRegular
                    ? LoadFailure::NotRegularFile
                    : LoadFailure::CannotOpen,
                0};
    if (*format == SubtitleFormat::SubRip)
        return LoadSubRip(path, encoding, subtitles, pacer);
    TextLineReader reader{path};
    if (!reader.IsOpen())
        return {reader.OpenError() == FileError::NotRegular ? LoadFailure::NotRegularFile
                                                            : LoadFailure::CannotOpen,
                0};
    const double rate = ReadNumber(frameRateText);
    std::string line;
    std::int64_t lineNumber = 0;
    SubtitleEntry entry;
    // A failing line's entry joins the list as far as it was filled.
    const auto failAt = [&](LoadFailure failure) {
        subtitles.push_back(entry);
        return LoadOutcome{failure, lineNumber};
    };
    while (reader.ReadLine(line)) {
        ++lineNumber;
        entry = {};
        const auto fields = SplitSubtitleLine(line);
        if (!fields)
            return failAt(LoadFailure::MalformedLine);
        const auto start = FRate(fields->start, rate);
        if (!start)
            return failAt(LoadFailure::BadFrameRate);
        entry.start = *start;
        const auto end = FRate(fields->end, rate);
        if (!end)
            return failAt(LoadFailure::BadFrameRate);
        entry.end = *end;
        auto text = BarsToBreaks(fields->rest);
        if (!text)
            return failAt(LoadFailure::BarTooFar);
        entry.text = DecodeForDisplay(*text, encoding);
        subtitles.push_back(entry);
        pacer.Count(line.size() + 2);  // with its line ending
    }
    if (reader.LineTooLong())
        return {LoadFailure::LineTooLong, lineNumber + 1};
    if (reader.Failed())
        return {reader.OddUtf16Length() ? LoadFailure::OddUtf16Length : LoadFailure::CannotOpen,
                lineNumber + 1};
    return {};
}

}  // namespace

LoadOutcome LoadSubtitles(std::string_view fileBoxText, std::string_view frameRateText,
                          SubtitleList& subtitles, const LoadProgress& progress,
                          std::string_view encoding) {
    const std::string path(TrimBlanks(fileBoxText));
    return LoadDecoded(path, frameRateText,
                       encoding.empty() ? FileEncoding(path, {}, progress) : std::string(encoding),
                       subtitles, progress);
}

}  // namespace trelvo
