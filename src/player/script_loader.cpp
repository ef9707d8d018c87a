#include "player/script_loader.h"

#include "formats/number_text.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

// Bar positions are 16-bit: from this 1-based position on a bar cannot be handled.
constexpr std::size_t kFirstUnreachablePosition = 32767;

}  // namespace

std::optional<std::int32_t> FRate(std::string_view frameText, double rate) {
    if (rate == 0)
        return std::nullopt;
    return FloorToInt32(ReadNumber(frameText) / rate);
}

std::optional<std::string> BarsToBreaks(std::string_view text) {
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
    TextLineReader reader{std::string(TrimBlanks(fileBoxText))};
    if (!reader.IsOpen())
        return {LoadFailure::CannotOpen, 0};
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
        return {LoadFailure::CannotOpen, lineNumber + 1};
    return {};
}

}  // namespace trelvo
