#pragma once
// Small text and truth-value rules shared by every file format and window.

#include <cstdint>
#include <string>
#include <string_view>

namespace trelvo {

// 16-bit truth values: 0 is false, -1 is true. Where a value is tested, only -1 counts as true.
using Truth = std::int16_t;
inline constexpr Truth kFalse = 0;
inline constexpr Truth kTrue = -1;
constexpr Truth ToTruth(bool value) { return value ? kTrue : kFalse; }
constexpr bool IsTrue(Truth value) { return value == kTrue; }
// Toggling is the bitwise complement (0 <-> -1).
constexpr Truth Complement(Truth value) { return static_cast<Truth>(~value); }

// Removes space characters (and only those) from both ends.
std::string_view TrimBlanks(std::string_view text);

// A fixed-width text field: left-aligned, padded with spaces, cut at the width.
std::string FixedWidth(std::string_view value, std::size_t width);

}  // namespace trelvo
