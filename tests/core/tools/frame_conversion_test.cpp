/*
 * Table test for ConvertFrame(orig, dest, frame, delay). The rows expect frame times dest over
 * orig, rounded with halves going up, plus delay times dest, floored. They expect nullopt for a
 * zero original rate or for a result that is not finite.
 */
#include "tools/frame_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "param_names.h"

namespace trelvo {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ConversionRow {
    std::string name;
    double orig, dest, frame, delay;
    std::optional<double> expected;  // nullopt: the conversion fails
};

class ConvertFrameTest : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(ConvertFrameTest, GivesTheNewFrameOrFails) {
    const ConversionRow& row = GetParam();
    // A row's fields go in as they are, so each row names one exact call.
    const auto result = ConvertFrame(row.orig, row.dest, row.frame, row.delay);
    ASSERT_EQ(result.has_value(), row.expected.has_value());
    if (result) {
        // Exact equality is expected because each row's result is a whole number after the
        // rounding.
        EXPECT_EQ(*result, *row.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConvertFrameTest,
    ::testing::Values(ConversionRow{"FasterRateRoundsUp", 23.976, 25, 200, 0, 209},  // 208.54
                      ConversionRow{"FasterRateEnd", 23.976, 25, 300, 0, 313},       // 312.81
                      ConversionRow{"SlowerRateWithNegativeDelay", 25, 23.976, 300, -5,
                                    168},                                     // 288 - 120
                      ConversionRow{"ExactHalfRoundsUp", 24, 25, 12, 0, 13},  // 12.5
                      ConversionRow{"NegativeHalfRoundsUpToo", 1, 1, -2.5, 0, -2},
                      ConversionRow{"NegativeBelowHalf", 1, 1, -2.6, 0, -3},
                      ConversionRow{"FractionBelowHalfRoundsDown", 1, 1, 12.4, 0, 12},
                      ConversionRow{"DelayCountedInDesiredFrames", 25, 25, 10, 90, 2260},
                      ConversionRow{"DelayFloored", 23.976, 23.976, 0, -5, -120},  // floor(-119.88)
                      ConversionRow{"PositiveFractionalDelayFloored", 1, 10, 0, 0.19, 1},
                      ConversionRow{"ResultsGoNegative", 25, 25, 10, -5, -115},
                      ConversionRow{"DesiredRateZeroGivesZero", 25, 0, 12345, -5, 0},
                      ConversionRow{"OriginalRateZeroFails", 0, 25, 10, 0, std::nullopt},
                      ConversionRow{"BothRatesZeroFail", 0, 0, 10, 0, std::nullopt},
                      ConversionRow{"InfiniteFrameFails", 1, 1, kInfinity, 0, std::nullopt},
                      ConversionRow{"ProductOverflowFails", 1, 10, 1e308, 0, std::nullopt},
                      ConversionRow{"DelayOverflowFails", 1, 1e300, 1, 1e10, std::nullopt},
                      ConversionRow{"NotANumberFails", 1, 0, kInfinity, 0, std::nullopt}),
    test::RowName{});

}  // namespace
}  // namespace trelvo
