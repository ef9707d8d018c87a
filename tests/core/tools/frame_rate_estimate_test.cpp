/*
 * Table test for EstimateFrameRate(duration, path), which divides the end frame of the file's last
 * line by the duration in seconds. It returns a label that starts with a space, together with an
 * optional failure that ExpectFailure compares with the row's.
 */
#include "tools/frame_rate_estimate.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "param_names.h"
#include "temp_folder.h"
#include "tools_test_files.h"

namespace trelvo {
namespace {

using test::ExpectFailure;
using test::TempFolder;

struct EstimateRow {
    std::string name;
    std::string duration;
    std::optional<std::string> file;  // nullopt: there is no file
    std::string label;
    std::optional<ToolFailureWhy> failure = std::nullopt;
    std::int64_t line = 0;
};

class EstimateTest : public ::testing::TestWithParam<EstimateRow> {};

TEST_P(EstimateTest, GivesTheLabelOrFails) {
    const EstimateRow& row = GetParam();
    TempFolder folder;
    // A row without a file passes a path that was never written, so the tool meets a missing file.
    const std::string path = row.file ? folder.Write("film.sub", *row.file) : folder.File("none");
    const RateEstimate estimate = EstimateFrameRate(row.duration, path);

    std::optional<ToolFailure> expected;
    if (row.failure) {
        // Only a bad duration is reported without a file name; every other failure the rows expect
        // names the path.
        const bool aboutTheFile = *row.failure != ToolFailureWhy{ToolFailureKind::BadDuration};
        expected = ToolFailure{*row.failure, aboutTheFile ? path : std::string(), row.line};
    }
    ExpectFailure(estimate.failure, expected, {});
    EXPECT_EQ(estimate.label, row.label);
}

using enum ToolFailureKind;

// Worked rows: 719 / 30 = 23.9666 is cut to 23.966, not rounded. 1223 / 51 = 23.980 loses its
// trailing zero. 1:00 is 60 seconds, so 1440 / 60 = 24. Trailing blank lines are skipped, so
// {1}{24}x stays the last line. A duration of 0 gives an empty label without reading any file,
// while 0:00 counts as a bad duration.
INSTANTIATE_TEST_SUITE_P(
    Rows, EstimateTest,
    ::testing::Values(
        EstimateRow{"CutNotRounded", "30", "{1}{2}a\r\n{100}{719}Fin", " 23.966"},
        EstimateRow{"TrailingZeroDropped", "51", "{100}{1223}Fin\r\n", " 23.98"},
        EstimateRow{"WholeRateWithoutPoint", "25", "{100}{600}Fin\r\n", " 24"},
        EstimateRow{"DurationAsClockText", "1:00", "{1}{1440}x", " 24"},
        EstimateRow{"BlankBetweenFieldsReadsZero", "30", "{100} {719}Fin", " 0"},
        EstimateRow{"OnlyTheLastLineCounts", "10", "{1}{9999}a\r\n{1}{240}b\r\n", " 24"},
        EstimateRow{"DurationZeroReadsNoFile", "0", std::nullopt, ""},
        EstimateRow{"DurationZeroTrimmed", "  0 ", std::nullopt, ""},
        EstimateRow{"EmptyDuration", "", "{1}{24}x", "", BadDuration},
        EstimateRow{"DurationZeroWrittenOtherwise", "0:00", "{1}{24}x", "", BadDuration},
        EstimateRow{"DurationOutOfRange", "99999999999", "{1}{24}x", "", BadDuration},
        EstimateRow{"NoFile", "30", std::nullopt, "", ReadFailureKind::CannotOpen},
        EstimateRow{"EmptyFile", "30", "", "", NoLines},
        EstimateRow{"BlankLinesAtTheEndAreNoLines", "1", "{1}{24}x\n\n\r\n", " 24"},
        EstimateRow{"LastLineWithOneBrace", "30", "{1}{24}x\r\n{100}Fin", "", NoEndFrame, 2},
        EstimateRow{"EndFrameOutOfRange", "30", "{1}{99999999999}x", "", EndFrameOutOfRange, 1}),
    test::RowName{});

}  // namespace
}  // namespace trelvo
