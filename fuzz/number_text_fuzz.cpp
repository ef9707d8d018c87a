// Number reading against a slow restatement of its rule, and number writing read back.
#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formats/number_text.h"
#include "fuzz_files.h"

namespace {

using trelvo::fuzz::Check;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// strtod in the C locale: correctly rounded, and it decides over- and underflow on the value.
double CStrtod(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

// The rule, spelled out: blanks (space, tab, LF) count nowhere; then a sign, digits with at
// most one point (at least one digit), and an exponent (E or D, a sign, at least one digit).
// nullopt for the radix prefixes, checked apart.
std::optional<double> SlowReadDecimal(std::string_view text) {
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    if (!s.empty() && s[0] == '&')
        return std::nullopt;
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number += s[i++];
    bool digit = false;
    while (i < s.size() && IsDigit(s[i])) {
        number += s[i++];
        digit = true;
    }
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && IsDigit(s[i])) {
            number += s[i++];
            digit = true;
        }
    }
    if (!digit)
        return 0.0;
    if (i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        const std::size_t firstDigit = j;
        while (j < s.size() && IsDigit(s[j]))
            exponent += s[j++];
        if (j > firstDigit)
            number += exponent;
    }
    return CStrtod(number);
}

bool SameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

void CheckWriting(double value) {
    if (!std::isfinite(value))
        return;
    const std::string written = trelvo::WriteNumber(value);
    Check(!written.empty() && (written[0] == ' ' || written[0] == '-'), "leading blank or minus");
    Check(written.find(',') == std::string::npos, "no comma, whatever the locale");
    // 15 significant digits, correctly rounded, read back exactly.
    char fifteen[64];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(fifteen, sizeof fifteen, "%.14e", value);
    uselocale(previous);
    double expected = CStrtod(fifteen);
    if (expected == 0)
        expected = 0;  // a negative value rounding to zero is written as "0"
    Check(SameDouble(trelvo::ReadNumber(written), expected), "WriteNumber reads back");
    Check(SameDouble(trelvo::ReadNumber(trelvo::NumberText(value)), expected),
          "NumberText reads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Writing and reading must not follow the locale: fuzz under a comma-decimal one when the
    // machine has it.
    std::setlocale(LC_ALL, "es_ES.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = trelvo::ReadNumber(text);
    if (const auto expected = SlowReadDecimal(text))
        Check(SameDouble(value, *expected), "ReadNumber matches the slow reading");
    CheckWriting(value);
    if (size == sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckWriting(raw);
    }
    return 0;
}
