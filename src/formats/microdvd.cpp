#include "formats/microdvd.h"

#include "formats/number_text.h"
#include "formats/text_rules.h"

namespace trelvo {

std::optional<SubtitleFields> SplitSubtitleLine(std::string_view line) {
    constexpr auto npos = std::string_view::npos;
    std::string_view fields[2];
    std::size_t from = 0;
    for (std::string_view& field : fields) {
        const std::size_t open = line.find('{', from);
        // Without a "{" the search for "}" starts at the line's beginning.
        const std::size_t fieldStart = open == npos ? 0 : open + 1;
        const std::size_t close = line.find('}', fieldStart);
        if (close == npos)
            return std::nullopt;
        field = line.substr(fieldStart, close - fieldStart);
        from = close + 1;
    }
    return SubtitleFields{fields[0], fields[1], line.substr(from)};
}

void AppendSubtitleLine(std::string& out, double start, double end, std::string_view text) {
    out += '{';
    out += NumberText(start);
    out += "}{";
    out += NumberText(end);
    out += '}';
    out += TrimBlanks(text);
}

std::string FormatSubtitleLine(double start, double end, std::string_view text) {
    std::string line;
    AppendSubtitleLine(line, start, end, text);
    return line;
}

}  // namespace trelvo
