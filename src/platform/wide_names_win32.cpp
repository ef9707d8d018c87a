#include <windows.h>

#include <cstdio>
#include <optional>

#include "platform/wide_names_win32.h"

namespace trelvo {
namespace {

constexpr std::string_view kEscapeStart = "<U+";
constexpr std::size_t kMinDigits = 4;
constexpr std::size_t kMaxDigits = 6;
constexpr char32_t kLastCodePoint = 0x10FFFF;

void AppendAnsi(std::wstring& wide, std::string_view ansi) {
    if (ansi.empty())
        return;
    const int size = static_cast<int>(ansi.size());
    const int count = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    const std::size_t at = wide.size();
    wide.resize(at + static_cast<std::size_t>(count));
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data() + at, count);
}

// The ANSI bytes of wide, or nullopt when the code page cannot hold it exactly (a "?" or a
// best-fit look-alike would open another file, or none).
std::optional<std::string> ExactAnsi(std::wstring_view wide) {
    if (wide.find(L'<') != std::wstring_view::npos)
        return std::nullopt;  // written as an escape, so that every escape reads back
    const int size = static_cast<int>(wide.size());
    const int count =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), count, nullptr, nullptr);
    std::wstring back;
    AppendAnsi(back, ansi);
    if (back != wide)
        return std::nullopt;
    return ansi;
}

// The code point written by an escape at the start of text, and the escape's length.
std::optional<std::pair<char32_t, std::size_t>> ReadEscape(std::string_view text) {
    if (!text.starts_with(kEscapeStart))
        return std::nullopt;
    const std::size_t end = text.find('>', kEscapeStart.size());
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = text.substr(kEscapeStart.size(), end - kEscapeStart.size());
    if (digits.size() < kMinDigits || digits.size() > kMaxDigits)
        return std::nullopt;
    char32_t codePoint = 0;
    for (const char c : digits) {
        const bool decimal = c >= '0' && c <= '9';
        if (!decimal && !(c >= 'A' && c <= 'F'))
            return std::nullopt;
        codePoint = codePoint * 16 + static_cast<char32_t>(decimal ? c - '0' : c - 'A' + 10);
    }
    if (codePoint > kLastCodePoint)
        return std::nullopt;
    return std::pair{codePoint, end + 1};
}

void AppendCodePoint(std::wstring& wide, char32_t codePoint) {
    if (codePoint < 0x10000) {
        wide += static_cast<wchar_t>(codePoint);
        return;
    }
    codePoint -= 0x10000;
    wide += static_cast<wchar_t>(0xD800 + (codePoint >> 10));
    wide += static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
}

// One code point of wide at its start: a surrogate pair, or a single unit (a lone surrogate,
// which file names may hold, included).
std::wstring_view FirstCodePoint(std::wstring_view wide) {
    const bool pair = wide.size() >= 2 && wide[0] >= 0xD800 && wide[0] <= 0xDBFF &&
                      wide[1] >= 0xDC00 && wide[1] <= 0xDFFF;
    return wide.substr(0, pair ? 2 : 1);
}

std::string Escape(std::wstring_view codePointUnits) {
    char32_t codePoint = codePointUnits[0];
    if (codePointUnits.size() == 2)
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (codePointUnits[1] - 0xDC00);
    char escape[16];
    std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(codePoint));
    return escape;
}

}  // namespace

std::wstring WideName(std::string_view name) {
    std::wstring wide;
    std::size_t converted = 0;
    std::size_t search = 0;
    // "<" is never the second byte of a double-byte character, so the search cannot land
    // inside one.
    for (std::size_t at; (at = name.find('<', search)) != std::string_view::npos;) {
        const auto escape = ReadEscape(name.substr(at));
        if (!escape) {
            search = at + 1;
            continue;
        }
        AppendAnsi(wide, name.substr(converted, at - converted));
        AppendCodePoint(wide, escape->first);
        converted = search = at + escape->second;
    }
    AppendAnsi(wide, name.substr(converted));
    return wide;
}

std::string ProgramName(std::wstring_view wide) {
    if (auto whole = ExactAnsi(wide))
        return *whole;
    std::string name;
    while (!wide.empty()) {
        const std::wstring_view codePoint = FirstCodePoint(wide);
        const auto ansi = ExactAnsi(codePoint);
        name += ansi ? *ansi : Escape(codePoint);
        wide.remove_prefix(codePoint.size());
    }
    return name;
}

}  // namespace trelvo
