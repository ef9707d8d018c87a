#pragma once
// Reading and writing numbers the one way every box, file field and label of the program does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trelvo {

// The value of a text, read from the left. Spaces, tabs and line feeds are skipped wherever
// they stand (also between digits: "1 2" reads 12). An optional leading sign, digits, "." as the
// decimal point whatever the locale, an optional exponent (E or D, optional sign, digits).
// "&H" and "&O" introduce a hexadecimal or octal whole number. Reading stops at the first
// character that cannot continue the number; a text holding no number reads 0. Never fails:
// a value too large for a double reads as +/-infinity.
double ReadNumber(std::string_view text);

// The text of a number: at most 15 significant digits, "." as the point, "-" before negative
// values and a blank before the others, no zero before the point (0.5 -> " .5"), whole numbers
// as plain digits, exponent form ("1E+20", "1.5E-07") for very large or very small values.
std::string WriteNumber(double value);

// WriteNumber without its leading blank: what the program writes into files and text boxes.
std::string NumberText(double value);

// Nearest whole number, halves to the even neighbour; nullopt when the result (or a NaN)
// lies outside the integer's range.
std::optional<std::int32_t> RoundToInt32(double value);
std::optional<std::int16_t> RoundToInt16(double value);

// The greatest whole number not above value; nullopt outside the 32-bit signed range.
std::optional<std::int32_t> FloorToInt32(double value);

}  // namespace trelvo
