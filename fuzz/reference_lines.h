#pragma once
// A slow reading of a text file's lines, written apart from formats/text_lines so that the
// fuzz targets can hold the fast one against it: UTF-16 after its mark decoded one unit at a
// time, then lines cut one character at a time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo::fuzz {

inline void AppendCodePoint(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int extra = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    const unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(leads[extra] | (code >> (6 * extra)));
    for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
}

// The UTF-8 form of a file's bytes: unchanged without a UTF-16 mark; nullopt for a UTF-16 file
// of odd length.
inline std::optional<std::string> ReferenceText(std::string_view bytes) {
    const bool little = bytes.starts_with("\xFF\xFE");
    if (!little && !bytes.starts_with("\xFE\xFF"))
        return std::string(bytes);
    bytes.remove_prefix(2);
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::vector<char32_t> units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto first = static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
        const auto second = static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 1]));
        units.push_back(little ? (second << 8) | first : (first << 8) | second);
    }
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            AppendCodePoint(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00), text);
            ++i;
        } else {
            AppendCodePoint(high || low ? 0xFFFD : unit, text);
        }
    }
    return text;
}

// The lines of a file's bytes: CR LF, CR and LF each end one; with dropBlankEnd the empty lines
// that only empty lines follow are no lines. nullopt when the text cannot be read.
inline std::optional<std::vector<std::string>> ReferenceLines(std::string_view bytes,
                                                              bool dropBlankEnd) {
    const std::optional<std::string> text = ReferenceText(bytes);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has begun and not ended
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c != '\r' && c != '\n') {
            line += c;
            open = true;
            continue;
        }
        if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n')
            ++i;
        lines.push_back(line);
        line.clear();
        open = false;
    }
    if (open)
        lines.push_back(line);
    while (dropBlankEnd && !lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

}  // namespace trelvo::fuzz
