/*
 * Runs RetimeFile on MicroDVD lines of the form {start}{end}text, written to a temporary folder,
 * and checks the copy it writes under the input's name plus ".txt". One parameterised test is
 * driven by a table of rows. Each row gives the input bytes, the original and desired rates, the
 * delay text, the expected copy and the expected failure. Separate tests cover a missing input and
 * an existing copy. They also cover the yield callback, after which the delay text is read again.
 */
#include "tools/retime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "formats/text_lines.h"
#include "param_names.h"
#include "temp_folder.h"
#include "tools_test_files.h"

namespace trelvo {
namespace {

using test::At;
using test::ExpectFailure;
using test::TempFolder;

struct RetimeRow {
    std::string name;
    std::string input;
    // Rates of the input and of the copy; each frame number is scaled by dest/orig, e.g. 200 from
    // 23.976 to 25 is 208.58, written as 209.
    double orig, dest;
    std::string delay;   // the delay box's text
    std::string output;  // the re-timed file's bytes afterwards
    // Empty when the run must succeed; otherwise the kind and line expected, with the file taken
    // as the input by ExpectFailure.
    std::optional<ToolFailure> failure;
};

class RetimeTest : public ::testing::TestWithParam<RetimeRow> {
protected:
    TempFolder folder_;
};

TEST_P(RetimeTest, WritesTheRetimedCopyAndLeavesTheInputAlone) {
    const RetimeRow& row = GetParam();
    // Named .txt on purpose: the copy still gets ".txt" appended.
    const std::string input = folder_.Write("film.txt", row.input);
    // The delay callback returns the row's text each time it is asked, and the yield callback does
    // nothing.
    const auto failure = RetimeFile(
        input, row.orig, row.dest, [&] { return row.delay; }, [] {});

    ExpectFailure(failure, row.failure, input);
    // On failure the copy still holds the entries written before the failing line, e.g. only the
    // first entry for MalformedMiddleLine.
    EXPECT_EQ(folder_.Read("film.txt.txt"), row.output);
    EXPECT_EQ(folder_.Read("film.txt"), row.input);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RetimeTest,
    ::testing::Values(
        RetimeRow{"FasterRate", "{200}{300}Hola\r\n", 23.976, 25, "0", "{209}{313}Hola\r\n", {}},
        RetimeRow{"SlowerRateWithNegativeDelay",
                  "{200}{300}Hola\r\n",
                  25,
                  23.976,
                  "-5",
                  "{72}{168}Hola\r\n",
                  {}},
        RetimeRow{"ExactHalvesRoundUp", "{12}{36}x\r\n", 24, 25, "0", "{13}{38}x\r\n", {}},
        RetimeRow{"SameRateTrimsTextAndRoundsFractions",
                  "{10}{20}  Hi  \r\n{12.7}{20}\tTab \r\n{-2.5}{0}neg",
                  25,
                  25,
                  "0",
                  "{10}{20}Hi\r\n{13}{20}\tTab\r\n{-2}{0}neg\r\n",
                  {}},
        RetimeRow{
            "ClockDelayInDesiredFrames", "{10}{20}x\r\n", 25, 25, "1:30", "{2260}{2270}x\r\n", {}},
        RetimeRow{
            "NegativeResultsKeepTheirSign", "{10}{20}x\r\n", 25, 25, "-5", "{-115}{-105}x\r\n", {}},
        RetimeRow{"TextAfterFieldsCopiedWithBraces",
                  "{10}{20}{y:i}Hola\r\n",
                  25,
                  25,
                  "0",
                  "{10}{20}{y:i}Hola\r\n",
                  {}},
        RetimeRow{"DesiredRateZeroWritesZeros",
                  "{10}{20}a\r\n{30}{40}b\r\n",
                  25,
                  0,
                  "-5",
                  "{0}{0}a\r\n{0}{0}b\r\n",
                  {}},
        RetimeRow{"LineFeedsAloneEndLines",
                  "{1}{2}a\n{3}{4}b\n",
                  25,
                  25,
                  "0",
                  "{1}{2}a\r\n{3}{4}b\r\n",
                  {}},
        RetimeRow{"LoneCarriageReturnsEndLines",
                  "{1}{2}a\r{3}{4}b\r",
                  25,
                  25,
                  "0",
                  "{1}{2}a\r\n{3}{4}b\r\n",
                  {}},
        RetimeRow{"EmptyInputGivesEmptyCopy", "", 23.976, 25, "0", "", {}},
        RetimeRow{"OriginalRateZeroFailsAtFirstEntry", "{10}{20}x\r\n{30}{40}y\r\n", 0, 25, "0", "",
                  At(ToolFailureKind::BadConversion, 1)},
        RetimeRow{"EmptyFirstLine", "\r\n{10}{20}x\r\n", 25, 25, "0", "",
                  At(ReadFailureKind::MalformedLine, 1)},
        RetimeRow{"BlankLinesAtTheEndAreNoEntries",
                  "{10}{20}x\r\n{30}{40}y\r\n\r\n\n",
                  25,
                  25,
                  "0",
                  "{10}{20}x\r\n{30}{40}y\r\n",
                  {}},
        RetimeRow{"EmptyLineInsideIsMalformed", "{10}{20}x\n\n{30}{40}y\n", 25, 25, "0",
                  "{10}{20}x\r\n", At(ReadFailureKind::MalformedLine, 2)},
        RetimeRow{"MalformedMiddleLine", "{10}{20}x\r\n{30}{40\r\n{50}{60}z", 25, 25, "0",
                  "{10}{20}x\r\n", At(ReadFailureKind::MalformedLine, 2)},
        RetimeRow{"OverflowingFrame", "{10}{20}x\r\n{1E400}{1}y\r\n", 25, 25, "0", "{10}{20}x\r\n",
                  At(ToolFailureKind::BadConversion, 2)},
        RetimeRow{"DelayOutOfRange", "{10}{20}x\r\n", 25, 25, "99999999999", "",
                  At(ToolFailureKind::DelayOutOfRange, 1)},
        RetimeRow{"DelayOutOfRangeUnusedByEmptyInput", "", 25, 25, "99999999999", "", {}}),
    test::RowName{});

TEST(RetimeFileTest, MissingInputCreatesNothing) {
    TempFolder folder;
    const auto failure = RetimeFile(
        folder.File("gone.sub"), 25, 25, [] { return std::string("0"); }, [] {});
    // A failed open leaves no empty copy behind.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, ToolFailureWhy{ReadFailureKind::CannotOpen});
    EXPECT_FALSE(std::filesystem::exists(folder.File("gone.sub.txt")));
}

TEST(RetimeFileTest, RetimingAgainRewritesTheCopyFromItsStart) {
    TempFolder folder;
    const std::string input = folder.Write("a.sub", "{1}{2}x\r\n");
    // A copy longer than the new output shows the copy is truncated rather than overwritten in
    // place.
    folder.Write("a.sub.txt", std::string(1000, 'z'));
    ASSERT_FALSE(RetimeFile(
        input, 25, 25, [] { return std::string("0"); }, [] {}));
    EXPECT_EQ(folder.Read("a.sub.txt"), "{1}{2}x\r\n");
}

TEST(RetimeFileTest, YieldsAfterEvery500thEntryAndRereadsTheDelayThen) {
    TempFolder folder;
    std::string lines;
    for (int i = 0; i < 1200; ++i)
        lines += "{0}{0}x\r\n";
    const std::string input = folder.Write("long.sub", lines);

    int yields = 0;
    std::vector<int> delayReadAtYield;
    const auto failure = RetimeFile(
        input, 25, 25,
        [&] {
            delayReadAtYield.push_back(yields);
            return std::to_string(yields);  // one more second after each yield
        },
        [&] { ++yields; });

    ASSERT_FALSE(failure);
    EXPECT_EQ(yields, 2);
    // The delay is read before the first entry and again after each yield, which follows entries
    // 500 and 1000; 1200 is no multiple of 500, so no third yield comes after the last entry.
    EXPECT_EQ(delayReadAtYield, (std::vector<int>{0, 1, 2}));
    const std::vector<std::string> out = SplitTextLines(folder.Read("long.sub.txt"));
    ASSERT_EQ(out.size(), 1200u);
    EXPECT_EQ(out[499], "{0}{0}x");    // entry 500, before the first yield
    EXPECT_EQ(out[500], "{25}{25}x");  // entry 501, after it
    // After the second yield the delay "2" at 25 fps adds 50 frames from entry 1001 on.
    EXPECT_EQ(out[1000], "{50}{50}x");
}

}  // namespace
}  // namespace trelvo
