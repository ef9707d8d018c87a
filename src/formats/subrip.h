#pragma once
// SubRip subtitle entries: a number line, a time line "HH:MM:SS,mmm --> HH:MM:SS,mmm", the
// text lines, and a blank line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trelvo {

// The UTF-8 byte-order mark, skipped when read and written back by the tools.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Empty, or spaces and tabs only: such a line ends an entry's text.
bool IsBlankLine(std::string_view line);

// Digits only, spaces and tabs around them allowed.
bool IsSubRipNumberLine(std::string_view line);

// The shape of a time line, readable or not: "-->" in a line whose first character other than a
// space or tab is a digit or "-" (a MicroDVD line begins with "{").
bool LooksLikeSubRipTimeLine(std::string_view line);

struct SubRipTimes {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    std::string_view tail;  // what follows the end time (e.g. position hints), as read
};

// "H:MM:SS,mmm --> H:MM:SS,mmm": hours of 1 to 6 digits, minutes and seconds of two digits
// below 60, milliseconds of three digits, "," or "." before them, spaces and tabs around the
// arrow and at the line's start. Anything after the end time must begin with a space or tab
// and is kept as tail. nullopt for any other line. End before start is allowed.
std::optional<SubRipTimes> ParseSubRipTimeLine(std::string_view line);

// ms as HH:MM:SS,mmm (two-digit hours at least); negative times are written as 0, since the
// format has no sign.
void AppendSubRipTime(std::string& out, std::int64_t ms);

// The time line for start and end, followed by tail as it was read.
std::string FormatSubRipTimeLine(std::int64_t startMs, std::int64_t endMs,
                                 std::string_view tail = {});

// One entry as written, without the final line ending: the number line, the time line, the
// text (its lines already joined by CR LF) when not empty, and the blank line that ends the
// entry, all joined by CR LF. The writer's own CR LF completes the blank line.
void AppendSubRipEntry(std::string& out, std::string_view number, std::int64_t startMs,
                       std::int64_t endMs, std::string_view tail, std::string_view text);

}  // namespace trelvo
