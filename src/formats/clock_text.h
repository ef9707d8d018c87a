#pragma once
// Clock texts: "h:m:s", "m:s" or plain seconds, as typed into the start-time, delay and
// duration boxes.

#include <optional>
#include <string>
#include <string_view>

namespace trelvo {

// Whole seconds of a clock text. With two or more colons: hours, minutes, seconds (a third
// colon and what follows is ignored); with one: minutes and at most the two characters after
// the colon as seconds; with none: seconds. Each part is read by ReadNumber and rounded halves
// to even. nullopt when a part or the result leaves the 32-bit signed range, or a colon stands
// at position 32,767 or later.
std::optional<double> ParseClockText(std::string_view text);

// Milliseconds of a clock text whose seconds may hold a fraction, for formats timed to the
// millisecond: "0.5" -> 500, "-1.25" -> -1250, "0:2.25" -> 2250, "1:02:03.5" -> 3723500. The
// parts are split as ParseClockText splits them, except that with one colon the seconds are all
// that follows it; hours and minutes are rounded as there, the seconds are not, and the sum is
// rounded to the millisecond (halves to even). nullopt when the hours or minutes leave the
// 32-bit range, or the result leaves the 32-bit range of seconds.
std::optional<std::int64_t> ParseClockMilliseconds(std::string_view text);

// "H:M:S" with 0 <= M, S <= 59 and H the floor of the hours (negative for negative seconds),
// each part as plain digits: 83 -> "0:1:23", -1 -> "-1:59:59". ParseClockText reads it back:
// in the range's last 848 seconds, where H x 3600 is below it, H is one more and M and S are
// counted back instead (-2147483648 -> "-596523:-14:-8").
std::string StopTimeText(double seconds);

}  // namespace trelvo
