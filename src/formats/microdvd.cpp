#include "formats/microdvd.h"

#include <algorithm>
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

// The longest NumberText: a sign, 15 significant digits, the point and a few zeros or an
// exponent; with a margin.
constexpr std::size_t kNumberRoom = 40;

// NumberText(value) written at out; whole frame numbers, by far the most common, go straight
// there without a temporary string.
char* WriteNumber(char* out, double value) {
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value)
            return std::to_chars(out, out + kNumberRoom, whole).ptr;
    }
    const std::string text = NumberText(value);
    return std::copy_n(text.data(), std::min(text.size(), kNumberRoom), out);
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

std::size_t SubtitleLineRoom(std::string_view text) {
    return text.size() + 2 * kNumberRoom + std::string_view("{}{}").size();
}

char* WriteSubtitleLine(char* out, double start, double end, std::string_view text) {
    *out++ = '{';
    out = WriteNumber(out, start);
    *out++ = '}';
    *out++ = '{';
    out = WriteNumber(out, end);
    *out++ = '}';
    const std::string_view trimmed = TrimBlanks(text);
    return std::copy(trimmed.begin(), trimmed.end(), out);
}

void AppendSubtitleLine(std::string& out, double start, double end, std::string_view text) {
    const std::size_t size = out.size();
    out.resize(size + SubtitleLineRoom(text));
    out.resize(static_cast<std::size_t>(WriteSubtitleLine(out.data() + size, start, end, text) -
                                        out.data()));
}

std::string FormatSubtitleLine(double start, double end, std::string_view text) {
    std::string line;
    AppendSubtitleLine(line, start, end, text);
    return line;
}

}  // namespace trelvo
