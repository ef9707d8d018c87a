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

// "H:M:S" with 0 <= M, S <= 59 and H the floor of the hours (negative for negative seconds),
// each part as plain digits: 83 -> "0:1:23", -1 -> "-1:59:59". ParseClockText reads it back:
// in the range's last 848 seconds, where H x 3600 is below it, H is one more and M and S are
// counted back instead (-2147483648 -> "-596523:-14:-8").
std::string StopTimeText(double seconds);

}  // namespace trelvo
