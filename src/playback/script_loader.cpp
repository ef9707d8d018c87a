#include "playback/script_loader.h"

#include <cmath>
#include <utility>

#include "formats/number_text.h"
#include "formats/subtitle_format.h"
#include "formats/text_encoding.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"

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

// The frame's time in milliseconds, floored; called once FRate has found the second in range.
std::int64_t FrameMs(std::string_view frameText, double rate) {
    return static_cast<std::int64_t>(std::floor(ReadNumber(frameText) / rate * 1000));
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

SubtitleFileReader::SubtitleFileReader(const std::string& path, std::string_view frameRateText,
                                       std::string encoding, FrameTimes frameTimes)
    : encoding_(std::move(encoding)), frameTimes_(frameTimes) {
    OpenedSubtitleFile opened = OpenSubtitleFile(path);
    if (opened.failure) {
        Stop({opened.failure->kind, opened.failure->line});
        return;
    }
    const SubtitleFormatRow& row = FormatRow(opened.format);
    if (row.openEntries) {
        timed_ = row.openEntries(std::move(opened.file));
        plainText_ = row.plainText;
        return;
    }
    lines_.emplace(std::move(opened.file));
    rate_ = ReadNumber(frameRateText);
}

SubtitleFileReader::~SubtitleFileReader() = default;

bool SubtitleFileReader::Stop(LoadOutcome outcome) {
    outcome_ = outcome;
    done_ = true;
    return false;
}

bool SubtitleFileReader::ReadInto(SubtitleList& subtitles) {
    if (done_)
        return false;
    return timed_ ? ReadTimed(subtitles) : ReadMicroDvd(subtitles);
}

bool SubtitleFileReader::ReadTimed(SubtitleList& subtitles) {
    TimedEntry read;
    if (!timed_->Next(read)) {
        if (const auto failure = timed_->Failure())
            return Stop({failure->kind, failure->line});
        return Stop({});
    }
    const auto start = SecondOf(read.startMs);
    const auto end = SecondOf(read.endMs);
    if (!start || !end)
        return Stop({ReadFailureKind::BadFrameRate, read.line});
    lastBytes_ = read.text.size() + kTimeLineBytes;
    subtitles.push_back(
        {static_cast<double>(*start), static_cast<double>(*end),
         DecodeForDisplay(plainText_ ? plainText_(read.text) : read.text, encoding_)},
        read.startMs, read.endMs);
    return true;
}

bool SubtitleFileReader::ReadMicroDvd(SubtitleList& subtitles) {
    if (!lines_->ReadLine(line_)) {
        if (lines_->Failed())
            return Stop({lines_->FailureKind(), lineNumber_ + 1});
        return Stop({});
    }
    ++lineNumber_;
    SubtitleEntry entry;
    // A failing line's entry joins the list as far as it was filled.
    const auto failAt = [&](ReadFailureKind failure) {
        subtitles.push_back(entry);
        return Stop({failure, lineNumber_});
    };
    const auto fields = SplitSubtitleLine(line_);
    if (!fields)
        return failAt(ReadFailureKind::MalformedLine);
    const auto start = FRate(fields->start, rate_);
    if (!start)
        return failAt(ReadFailureKind::BadFrameRate);
    entry.start = *start;
    const auto end = FRate(fields->end, rate_);
    if (!end)
        return failAt(ReadFailureKind::BadFrameRate);
    entry.end = *end;
    auto text = BarsToBreaks(fields->rest);
    if (!text)
        return failAt(ReadFailureKind::BarTooFar);
    entry.text = DecodeForDisplay(*text, encoding_);
    if (frameTimes_ == FrameTimes::Milliseconds)
        subtitles.push_back(entry, FrameMs(fields->start, rate_), FrameMs(fields->end, rate_));
    else
        subtitles.push_back(entry);
    lastBytes_ = line_.size() + 2;  // with its line ending
    return true;
}

LoadOutcome LoadSubtitles(std::string_view fileBoxText, std::string_view frameRateText,
                          SubtitleList& subtitles, const LoadProgress& progress,
                          FrameTimes frameTimes, std::string_view encoding) {
    const std::string path(TrimBlanks(fileBoxText));
    std::string decodedFrom =
        encoding.empty() ? FileEncoding(path, {}, progress) : std::string(encoding);
    subtitles.clear();
    ProgressPacer pacer(progress);
    SubtitleFileReader reader(path, frameRateText, std::move(decodedFrom), frameTimes);
    while (reader.ReadInto(subtitles))
        pacer.Count(reader.LastBytes());
    return reader.Outcome();
}

}  // namespace trelvo
