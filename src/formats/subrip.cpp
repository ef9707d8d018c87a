/*
 * Parses and writes SubRip number and time lines. ReadTime builds milliseconds from digit runs
 * checked by ReadDigits, while Expect and SkipSpaces move one shared position through the line.
 * ParseSubRipTimeLine joins two such times around the arrow. For output, AppendSubRipTime writes
 * one time, AppendTimeLine puts two around " --> " followed by the tail, and FormatSubRipTimeLine
 * and AppendSubRipEntry build on it.
 */
#include "formats/subrip.h"

#include <algorithm>
#include <charconv>

namespace trelvo {
namespace {

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads between minDigits and maxDigits digits at pos; nullopt when fewer stand there or more
// follow.
std::optional<std::int64_t> ReadDigits(std::string_view line, std::size_t& pos,
                                       std::size_t minDigits, std::size_t maxDigits) {
    // pos advances past every digit read, even when the result is nullopt, and the callers stop on
    // failure. A run longer than maxDigits fails at its first extra digit.
    std::int64_t value = 0;
    std::size_t count = 0;
    while (pos < line.size() && IsDigit(line[pos])) {
        if (++count > maxDigits)
            return std::nullopt;
        value = value * 10 + (line[pos] - '0');
        ++pos;
    }
    if (count < minDigits)
        return std::nullopt;
    return value;
}

bool Expect(std::string_view line, std::size_t& pos, std::string_view wanted) {
    if (line.substr(pos, wanted.size()) != wanted)
        return false;
    pos += wanted.size();
    return true;
}

void SkipSpaces(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && IsSpaceOrTab(line[pos]))
        ++pos;
}

// Example: "01:02:03,456" gives ((1*60+2)*60+3)*1000+456 = 3723456 ms. A leading "-" is no digit,
// so a negative time fails here.
std::optional<std::int64_t> ReadTime(std::string_view line, std::size_t& pos) {
    const auto hours = ReadDigits(line, pos, 1, 6);
    if (!hours || !Expect(line, pos, ":"))
        return std::nullopt;
    const auto minutes = ReadDigits(line, pos, 2, 2);
    if (!minutes || *minutes > 59 || !Expect(line, pos, ":"))
        return std::nullopt;
    const auto seconds = ReadDigits(line, pos, 2, 2);
    if (!seconds || *seconds > 59 || pos >= line.size() || (line[pos] != ',' && line[pos] != '.'))
        return std::nullopt;
    ++pos;
    const auto millis = ReadDigits(line, pos, 3, 3);
    if (!millis)
        return std::nullopt;
    return ((*hours * 60 + *minutes) * 60 + *seconds) * 1000 + *millis;
}

// value must lie between 0 and 99. The callers pass values taken modulo 60 or 100.
void AppendTwoDigits(std::string& out, std::int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

bool IsBlankLine(std::string_view line) { return std::ranges::all_of(line, IsSpaceOrTab); }

// At least one digit, with spaces or tabs allowed only before and after the digits. Any other
// character fails the line.
bool IsSubRipNumberLine(std::string_view line) {
    std::size_t pos = 0;
    SkipSpaces(line, pos);
    const std::size_t first = pos;
    while (pos < line.size() && IsDigit(line[pos]))
        ++pos;
    if (pos == first)
        return false;
    SkipSpaces(line, pos);
    return pos == line.size();
}

bool LooksLikeSubRipTimeLine(std::string_view line) {
    std::size_t pos = 0;
    SkipSpaces(line, pos);
    // Only the first non-blank character and the presence of "-->" anywhere are checked. "-" is
    // accepted so that a negative time line is still taken as a time line and then fails as
    // unreadable.
    return pos < line.size() && (IsDigit(line[pos]) || line[pos] == '-') &&
           line.find("-->") != std::string_view::npos;
}

std::optional<SubRipTimes> ParseSubRipTimeLine(std::string_view line) {
    std::size_t pos = 0;
    SkipSpaces(line, pos);
    const auto start = ReadTime(line, pos);
    if (!start)
        return std::nullopt;
    SkipSpaces(line, pos);
    if (!Expect(line, pos, "-->"))
        return std::nullopt;
    SkipSpaces(line, pos);
    const auto end = ReadTime(line, pos);
    // The end time must be followed by the line's end or by a space or tab. tail keeps that space,
    // so it is empty or begins with one, and AppendTimeLine appends it unchanged.
    if (!end || (pos < line.size() && !IsSpaceOrTab(line[pos])))
        return std::nullopt;
    return SubRipTimes{*start, *end, line.substr(pos)};
}

void AppendSubRipTime(std::string& out, std::int64_t ms) {
    // Example: 3723456 ms gives hours 1, written "01", minutes 3723456/60000 % 60 = 2, seconds
    // 3723 % 60 = 3 and millis 456, so "01:02:03,456". Hours of 10 or more get no padding.
    ms = std::max<std::int64_t>(ms, 0);
    const std::int64_t hours = ms / 3'600'000;
    if (hours < 10)
        out += '0';
    // 24 characters hold any int64 in decimal, which takes at most 19 digits.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, hours).ptr);
    out += ':';
    AppendTwoDigits(out, ms / 60'000 % 60);
    out += ':';
    AppendTwoDigits(out, ms / 1000 % 60);
    out += ',';
    const std::int64_t millis = ms % 1000;
    out += static_cast<char>('0' + millis / 100);
    AppendTwoDigits(out, millis % 100);
}

namespace {

void AppendTimeLine(std::string& out, std::int64_t startMs, std::int64_t endMs,
                    std::string_view tail) {
    AppendSubRipTime(out, startMs);
    out += " --> ";
    AppendSubRipTime(out, endMs);
    out += tail;
}

}  // namespace

std::string FormatSubRipTimeLine(std::int64_t startMs, std::int64_t endMs, std::string_view tail) {
    std::string line;
    AppendTimeLine(line, startMs, endMs, tail);
    return line;
}

void AppendSubRipEntry(std::string& out, std::string_view number, std::int64_t startMs,
                       std::int64_t endMs, std::string_view tail, std::string_view text) {
    out += number;
    out += "\r\n";
    AppendTimeLine(out, startMs, endMs, tail);
    out += "\r\n";
    if (!text.empty()) {
        out += text;
        out += "\r\n";
    }
}

}  // namespace trelvo
