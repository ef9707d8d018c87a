#include "formats/microdvd.h"

#include <charconv>
#include <cmath>

#include "formats/number_text.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

constexpr auto npos = std::string_view::npos;

// string_view::find without the library call: the braces stand a few characters in, so a
// plain loop beats memchr's set-up on every line of a large file.
std::size_t FindFrom(std::string_view line, char wanted, std::size_t from) {
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == wanted)
            return i;
    }
    return npos;
}

// NumberText(value) appended to out; whole frame numbers, by far the most common, go straight
// into out without a temporary string.
void AppendNumber(std::string& out, double value) {
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value) {
            char digits[24];
            const auto written = std::to_chars(digits, digits + sizeof digits, whole);
            out.append(digits, written.ptr);
            return;
        }
    }
    out += NumberText(value);
}

}  // namespace

std::optional<SubtitleFields> SplitSubtitleLine(std::string_view line) {
    std::string_view fields[2];
    std::size_t from = 0;
    for (std::string_view& field : fields) {
        const std::size_t open = FindFrom(line, '{', from);
        // Without a "{" the search for "}" starts at the line's beginning.
        const std::size_t fieldStart = open == npos ? 0 : open + 1;
        const std::size_t close = FindFrom(line, '}', fieldStart);
        if (close == npos)
            return std::nullopt;
        field = line.substr(fieldStart, close - fieldStart);
        from = close + 1;
    }
    return SubtitleFields{fields[0], fields[1], line.substr(from)};
}

void AppendSubtitleLine(std::string& out, double start, double end, std::string_view text) {
    out += '{';
    AppendNumber(out, start);
    out += "}{";
    AppendNumber(out, end);
    out += '}';
    out += TrimBlanks(text);
}

std::string FormatSubtitleLine(double start, double end, std::string_view text) {
    std::string line;
    AppendSubtitleLine(line, start, end, text);
    return line;
}

}  // namespace trelvo
