/*
 * Table-driven checks for three clock-text helpers. ParseClockText reads up to three
 * colon-separated parts into whole seconds. StopTimeText writes seconds back as
 * hours:minutes:seconds. ParseClockMilliseconds keeps the fraction as milliseconds. The
 * StopTimeText suite also parses its own output, so every row there must round-trip exactly
 * through ParseClockText.
 */
#include "formats/clock_text.h"

#include <gtest/gtest.h>

#include "param_names.h"

namespace trelvo {
namespace {

struct ParseCase {
    const char* name;
    std::string text;
    // Empty where the text cannot be read at all, as in the overflow rows; letters or blanks alone
    // still give 0.
    std::optional<double> seconds;
};

class ParseClockTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseClockTextTest, GivesWholeSeconds) {
    EXPECT_EQ(ParseClockText(GetParam().text), GetParam().seconds) << GetParam().text;
}

// Each part keeps its own sign and is not capped at 59, so "-1:30" is -60 + 30 = -30 and "0:61:0"
// is 3660. After the minutes colon only two characters are read, so "1:234" is 60 + 23 = 83.
// Overflow is judged on the sum: 596523 hours is 2147482800 s, and adding 14:07 reaches exactly
// 2147483647, while 14:08 is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseClockTextTest,
    ::testing::Values(
        ParseCase{"zero", "0", 0}, ParseCase{"seconds", "90", 90},
        ParseCase{"minutes_seconds", "1:30", 90}, ParseCase{"one_digit_seconds", "1:2", 62},
        ParseCase{"two_characters_after_colon", "1:234", 83}, ParseCase{"hours", "1:2:3", 3723},
        ParseCase{"third_colon_ignored", "1:2:3:4", 3723}, ParseCase{"big_seconds", "0:0:90", 90},
        ParseCase{"big_minutes", "0:61:0", 3660}, ParseCase{"no_minutes", ":30", 30},
        ParseCase{"no_seconds", "5:", 300}, ParseCase{"minus_own_part", "-1:30", -30},
        ParseCase{"negative", "-90", -90}, ParseCase{"empty", "", 0}, ParseCase{"blanks", "   ", 0},
        ParseCase{"trimmed", "  1:30  ", 90}, ParseCase{"letters", "abc", 0},
        ParseCase{"half_up_to_even", "1.5", 2}, ParseCase{"half_down_to_even", "2.5", 2},
        ParseCase{"days", "25:1:1", 90061}, ParseCase{"largest", "2147483647", 2147483647.0},
        ParseCase{"seconds_overflow", "2147483648", std::nullopt},
        ParseCase{"hours_overflow", "596524:0:0", std::nullopt},
        ParseCase{"sum_overflow", "596523:14:8", std::nullopt},
        ParseCase{"sum_fits", "596523:14:7", 2147483647.0},
        // Colon positions are 16-bit: from position 32,767 on the text cannot be read.
        ParseCase{"colon_too_far", std::string(32766, 'a') + ":1", std::nullopt},
        ParseCase{"colon_just_in_reach", std::string(32765, 'a') + ":1", 1}),
    trelvo::test::RowName());

struct StopCase {
    const char* name;
    double seconds;
    const char* text;
};

class StopTimeTextTest : public ::testing::TestWithParam<StopCase> {};

// The second check only holds if ParseClockText reads every written form, negative parts included.
TEST_P(StopTimeTextTest, WritesThreePartsAndReadsBack) {
    EXPECT_EQ(StopTimeText(GetParam().seconds), GetParam().text);
    EXPECT_EQ(ParseClockText(StopTimeText(GetParam().seconds)), GetParam().seconds);
}

// Negative seconds floor the hours and keep minutes and seconds positive: -1 is -3600 + 59*60 + 59
// = -1. Past the last whole hour, the remainder turns negative instead, so the bottom is
// -2147482800 - 14*60 - 8 = -2147483648.
INSTANTIATE_TEST_SUITE_P(Seconds, StopTimeTextTest,
                         ::testing::Values(StopCase{"zero", 0, "0:0:0"},
                                           StopCase{"seconds", 22, "0:0:22"},
                                           StopCase{"minutes", 83, "0:1:23"},
                                           StopCase{"hours", 3725, "1:2:5"},
                                           StopCase{"day_and_more", 25 * 3600 + 61, "25:1:1"},
                                           StopCase{"minus_one", -1, "-1:59:59"},
                                           StopCase{"minus_three", -3, "-1:59:57"},
                                           StopCase{"minus_hour_and_one", -3601, "-2:59:59"},
                                           // The hours alone must not pass the 32-bit bottom.
                                           StopCase{"last_whole_hour", -2147482800, "-596523:0:0"},
                                           StopCase{"past_last_hour", -2147482801, "-596523:0:-1"},
                                           StopCase{"bottom", -2147483648.0, "-596523:-14:-8"}),
                         trelvo::test::RowName());

struct MillisecondsCase {
    const char* name;
    std::string text;
    std::optional<std::int64_t> ms;
};

class ParseClockMillisecondsTest : public ::testing::TestWithParam<MillisecondsCase> {};

TEST_P(ParseClockMillisecondsTest, KeepsTheFractionOfTheSeconds) {
    EXPECT_EQ(ParseClockMilliseconds(GetParam().text), GetParam().ms) << GetParam().text;
}

// Unlike ParseClockText, every digit after a single colon counts here, so "1:234" is (60 + 234) s
// = 294000 ms. "0.0005" is half a millisecond and rounds to the even 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseClockMillisecondsTest,
    ::testing::Values(MillisecondsCase{"half", "0.5", 500},
                      MillisecondsCase{"negative", "-1.25", -1250},
                      MillisecondsCase{"minutes_and_fraction", "0:2.25", 2250},
                      MillisecondsCase{"all_digits_after_one_colon", "1:234", 294000},
                      MillisecondsCase{"hours", "1:02:03.5", 3723500},
                      MillisecondsCase{"whole_seconds_as_before", "-1:30", -30000},
                      MillisecondsCase{"rounded_to_the_millisecond", "0.0005", 0},
                      MillisecondsCase{"out_of_range", "99999999999", std::nullopt},
                      MillisecondsCase{"hours_out_of_range", "9999999999:0:0", std::nullopt}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
