#pragma once
// Reading and writing numbers the one way every box, file field and label of the program does.

#include <algorithm>
#include <cstddef>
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

// ReadNumber for any text; ReadNumber itself, inline below, reads the common field of a file
// (an optional sign and at most 15 digits) by itself and leaves the rest to this.
double ReadAnyNumber(std::string_view text);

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

inline double ReadNumber(std::string_view text) {
    // Such a value is exact in a double, so no general conversion is needed.
    constexpr std::size_t kExactDigits = 15;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        pos = 1;
    const std::size_t firstDigit = pos;
    const std::size_t lastDigit = std::min(text.size(), firstDigit + kExactDigits);
    std::int64_t value = 0;
    for (; pos < lastDigit; ++pos) {
        const auto digit = static_cast<unsigned>(text[pos] - '0');
        if (digit > 9)
            break;
        value = value * 10 + digit;
    }
    if (pos == firstDigit)
        return ReadAnyNumber(text);
    if (pos < text.size()) {
        // What could continue the number (blanks are skipped within it) takes the long way.
        const char next = text[pos];
        if (isDigit(next) || next == ' ' || next == '\t' || next == '\n' || next == '.' ||
            next == 'E' || next == 'e' || next == 'D' || next == 'd')
            return ReadAnyNumber(text);
    }
    const auto magnitude = static_cast<double>(value);
    return negative ? -magnitude : magnitude;
}

}  // namespace trelvo
