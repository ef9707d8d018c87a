#include "formats/clock_text.h"

#include <cmath>
#include <cstdint>

#include "formats/number_text.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

// Character positions are 16-bit: a colon from this position on cannot be taken.
constexpr std::size_t kLastColonPosition = 32766;

std::optional<std::int64_t> WholeValue(std::string_view text) {
    const auto value = RoundToInt32(ReadNumber(text));
    if (!value)
        return std::nullopt;
    return *value;
}

bool FitsInt32(std::int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

}  // namespace

std::optional<double> ParseClockText(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    const std::size_t first = s.find(':');
    if (first == std::string_view::npos) {
        const auto seconds = WholeValue(s);
        return seconds ? std::optional<double>(static_cast<double>(*seconds)) : std::nullopt;
    }
    if (first + 1 > kLastColonPosition)
        return std::nullopt;
    auto hours = WholeValue(s.substr(0, first));
    auto minutes = WholeValue(s.substr(first + 1, 2));
    std::optional<std::int64_t> seconds = 0;
    const std::size_t second = s.find(':', first + 1);
    const bool threeParts = second != std::string_view::npos;
    if (threeParts) {
        if (second + 1 > kLastColonPosition)
            return std::nullopt;
        minutes = WholeValue(s.substr(first + 1, second - first - 1));
        seconds = WholeValue(s.substr(second + 1));
    }
    if (!hours || !minutes || !seconds)
        return std::nullopt;

    // Each step of the sum must stay in 32 bits, as the parts are added in 32-bit arithmetic.
    const std::int64_t hourPart = threeParts ? *hours * 3600 : *hours * 60;
    const std::int64_t minutePart = threeParts ? *minutes * 60 : *minutes;
    const std::int64_t total = hourPart + minutePart;
    const std::int64_t result = total + *seconds;
    if (!FitsInt32(hourPart) || !FitsInt32(minutePart) || !FitsInt32(total) || !FitsInt32(result))
        return std::nullopt;
    return static_cast<double>(result);
}

std::optional<std::int64_t> ParseClockMilliseconds(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    const std::size_t first = s.find(':');
    double seconds = 0;
    if (first == std::string_view::npos) {
        seconds = ReadNumber(s);
    } else {
        const std::size_t second = s.find(':', first + 1);
        const bool threeParts = second != std::string_view::npos;
        const auto hours = WholeValue(s.substr(0, first));
        const auto minutes = threeParts ? WholeValue(s.substr(first + 1, second - first - 1))
                                        : std::optional<std::int64_t>(0);
        if (!hours || !minutes)
            return std::nullopt;
        // ReadNumber stops at a third colon, which ParseClockText ignores too.
        const std::string_view secondsText = s.substr((threeParts ? second : first) + 1);
        seconds = static_cast<double>(threeParts ? *hours * 3600 + *minutes * 60 : *hours * 60) +
                  ReadNumber(secondsText);
    }
    const double ms = std::nearbyint(seconds * 1000);
    if (!(std::fabs(ms) <= static_cast<double>(INT32_MAX) * 1000))
        return std::nullopt;
    return static_cast<std::int64_t>(ms);
}

std::string StopTimeText(double seconds) {
    double hours = std::floor(seconds / 60 / 60);
    double minutes = std::floor(seconds / 60) - 60 * hours;
    double rest = std::floor(seconds) - 3600 * hours - 60 * minutes;
    // In the last hour of the 32-bit range the hours alone would pass its bottom, which the
    // parse refuses: one hour more, with minutes and seconds counted back, still reads back.
    if (hours * 3600 < INT32_MIN && seconds >= INT32_MIN) {
        hours += 1;
        const auto back = static_cast<std::int64_t>(std::floor(seconds) - 3600 * hours);
        const std::int64_t backMinutes = back / 60;  // toward zero, so both parts are <= 0
        minutes = static_cast<double>(backMinutes);
        rest = static_cast<double>(back - 60 * backMinutes);
    }
    return NumberText(hours) + ":" + NumberText(minutes) + ":" + NumberText(rest);
}

}  // namespace trelvo
