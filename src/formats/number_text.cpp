#include "formats/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace trelvo {
namespace {

// Beyond this an exponent's digits no longer change whether a value over- or underflows.
constexpr std::int64_t kExponentCap = 1'000'000'000;

constexpr bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cursor over a text that steps over the blanks that number reading ignores.
class NumberCursor {
public:
    explicit NumberCursor(std::string_view text) : text_(text) { SkipBlanks(); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Next() {
        ++pos_;
        SkipBlanks();
    }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && IsSkipped(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

double ReadRadix(NumberCursor& cursor, int radix) {
    double value = 0;
    for (;;) {
        const char c = cursor.Peek();
        int digit = -1;
        if (IsDigit(c))
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix)
            return value;
        value = value * radix + digit;
        cursor.Next();
    }
}

// "&H" or "&O" and the digits after them, the cursor on the "&"; any other letter reads as 0.
double ReadPrefixedRadix(NumberCursor& cursor) {
    cursor.Next();
    const char kind = cursor.Peek();
    if (kind == 'H' || kind == 'h') {
        cursor.Next();
        return ReadRadix(cursor, 16);
    }
    if (kind == 'O' || kind == 'o') {
        cursor.Next();
        return ReadRadix(cursor, 8);
    }
    return 0;
}

// A decimal number's characters without blanks, and what they say of its size.
struct DecimalText {
    std::string digits;
    bool significant = false;       // a digit other than 0 was seen
    std::int64_t leadingPower = 0;  // the power of ten of the first significant digit
    std::int64_t exponent = 0;      // the exponent's value, when it has digits
};

// The digits before and after the point; false when there are none.
bool ReadMantissa(NumberCursor& cursor, DecimalText& number) {
    bool anyDigit = false;
    while (IsDigit(cursor.Peek())) {
        number.digits += cursor.Peek();
        number.significant = number.significant || cursor.Peek() != '0';
        if (number.significant)
            ++number.leadingPower;
        anyDigit = true;
        cursor.Next();
    }
    --number.leadingPower;
    if (cursor.Peek() != '.')
        return anyDigit;
    number.digits += '.';
    cursor.Next();
    while (IsDigit(cursor.Peek())) {
        number.digits += cursor.Peek();
        if (!number.significant && cursor.Peek() == '0')
            --number.leadingPower;
        number.significant = number.significant || cursor.Peek() != '0';
        anyDigit = true;
        cursor.Next();
    }
    return anyDigit;
}

// An exponent (E or D, either case) with its sign; kept only when it has digits.
void ReadExponent(NumberCursor& cursor, DecimalText& number) {
    const char e = cursor.Peek();
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd')
        return;
    cursor.Next();
    std::string exponent = "e";
    bool negative = false;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        negative = cursor.Peek() == '-';
        exponent += cursor.Peek();
        cursor.Next();
    }
    std::int64_t value = 0;
    bool anyDigit = false;
    while (IsDigit(cursor.Peek())) {
        exponent += cursor.Peek();
        // Saturated far beyond any double's range, so the sum below cannot overflow.
        value = std::min<std::int64_t>(value * 10 + (cursor.Peek() - '0'), kExponentCap);
        anyDigit = true;
        cursor.Next();
    }
    if (anyDigit) {
        number.digits += exponent;
        number.exponent = negative ? -value : value;
    }
}

// The correctly rounded double of the text, whatever the C locale says.
double DecimalValue(const DecimalText& number) {
    double value = 0;
    const auto result =
        std::from_chars(number.digits.data(), number.digits.data() + number.digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range either way; the first significant digit's power says which way, not
        // the exponent's sign ("1000E-1" is large, "0.001E1" small).
        const bool large = number.significant && number.leadingPower + number.exponent > 0;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

double ReadAnyNumber(std::string_view text) {
    NumberCursor cursor(text);
    if (cursor.Peek() == '&')
        return ReadPrefixedRadix(cursor);
    bool negative = false;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        negative = cursor.Peek() == '-';
        cursor.Next();
    }
    DecimalText number;
    if (!ReadMantissa(cursor, number))
        return 0;
    ReadExponent(cursor, number);
    const double value = DecimalValue(number);
    return negative ? -value : value;
}

namespace {

// A positive number's 15 significant digits, trailing zeros dropped, and the power of ten of
// the first. to_chars, unlike printf, ignores the locale, whose decimal point may be a comma.
std::pair<std::string, int> SignificantDigits(double magnitude) {
    char scientific[40];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                       std::chars_format::scientific, 14);
    const std::string_view digitsAndExponent(scientific, written.ptr);
    const std::size_t e = digitsAndExponent.find('e');
    std::string mantissa;
    for (const char c : digitsAndExponent.substr(0, e))
        if (c != '.')
            mantissa += c;
    int exponent = 0;
    const std::string_view exponentText = digitsAndExponent.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    return {mantissa, exponent};
}

// The digits written out: plainly from 1E-4 to below 1E15, else as d.dddE+XX.
std::string PlaceDigits(const std::string& mantissa, int exponent) {
    std::string text;
    if (exponent >= 15 || exponent < -4) {
        text += mantissa[0];
        if (mantissa.size() > 1)
            text.append(".").append(mantissa, 1);
        text += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10)
            text += '0';
        return text + std::to_string(std::abs(exponent));
    }
    if (exponent < 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text + mantissa;
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= wholeDigits)
        return mantissa + std::string(wholeDigits - mantissa.size(), '0');
    return mantissa.substr(0, wholeDigits) + "." + mantissa.substr(wholeDigits);
}

}  // namespace

std::string WriteNumber(double value) {
    if (std::isnan(value))
        return " NaN";
    if (std::isinf(value))
        return value < 0 ? "-1.#INF" : " 1.#INF";
    const char sign = value < 0 ? '-' : ' ';
    const double magnitude = std::fabs(value);
    std::string text(1, sign);
    if (magnitude == 0)
        return text + "0";
    if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        char buffer[32];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(magnitude));
        return text.append(buffer, result.ptr);
    }
    const auto [mantissa, exponent] = SignificantDigits(magnitude);
    return text + PlaceDigits(mantissa, exponent);
}

std::string NumberText(double value) {
    // Whole numbers are what files and boxes nearly always receive: no formatting detour.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buffer[32];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        return std::string(buffer, result.ptr);
    }
    std::string text = WriteNumber(value);
    if (!text.empty() && text[0] == ' ')
        text.erase(0, 1);
    return text;
}

std::optional<std::int32_t> RoundToInt32(double value) {
    const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::optional<std::int16_t> RoundToInt16(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int32_t> FloorToInt32(double value) {
    const double floored = std::floor(value);
    if (!(floored >= -2147483648.0 && floored <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(floored);
}

}  // namespace trelvo
