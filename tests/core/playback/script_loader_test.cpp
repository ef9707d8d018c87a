/*
 * Tests the loader helpers. BarsToBreaks turns bars into CRLF, drops a single final bar, and
 * refuses a bar beyond a 16-bit position. FRate converts frame text to whole seconds by flooring
 * frames over rate. LoadSubtitles reads brace-framed .sub lines or SubRip files into a
 * SubtitleList and reports a failure kind and line number. The loader fixtures write each file
 * into a temporary folder and reuse one list, so the tests also check that every load replaces
 * what was there before.
 */
#include "playback/script_loader.h"

#include <gtest/gtest.h>

#include "formats/text_lines.h"
#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

// One BarsToBreaks row: input text and expected output, labelled by name.
struct BarCase {
    const char* name;
    std::string text;
    std::string result;
};

class BarsToBreaksTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarsToBreaksTest, BarsBecomeLineBreaks) {
    EXPECT_EQ(BarsToBreaks(GetParam().text), GetParam().result);
}

// Only the final bar is dropped: "abc|" gives "abc", but "abc||" keeps one break. Blanks around
// bars are kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, BarsToBreaksTest,
    ::testing::Values(BarCase{"one", "a|b", "a\r\nb"}, BarCase{"two", "a||b", "a\r\n\r\nb"},
                      BarCase{"first", "|abc", "\r\nabc"}, BarCase{"last_dropped", "abc|", "abc"},
                      BarCase{"two_last", "abc||", "abc\r\n"}, BarCase{"only", "|", ""},
                      BarCase{"only_two", "||", "\r\n"}, BarCase{"none", "no bar", "no bar"},
                      BarCase{"empty", "", ""},
                      BarCase{"blanks_kept", "  a | b  ", "  a \r\n b  "}),
    trelvo::test::RowName());

// A bar at 1-based position 32766 is accepted and one at 32767 is refused. In the third case the
// second bar starts at 32766, but the first bar's CRLF pushes it to 32767.
TEST(BarsToBreaks, BarPositionsAreSixteenBit) {
    EXPECT_TRUE(BarsToBreaks(std::string(32765, 'x') + "|y"));  // bar at position 32,766
    EXPECT_FALSE(BarsToBreaks(std::string(32766, 'x') + "|y"));
    // Earlier bars grow the text by one character each, pushing later bars out of reach.
    EXPECT_FALSE(BarsToBreaks("|" + std::string(32764, 'x') + "|y"));
}

// The results are floors, not truncations: 274/25 = 10.96 gives 10, and -1/25 = -0.04 gives -1.
// Empty text counts as 0 frames. The last three fail: a rate of zero, and a frame text whose
// result is out of range.
TEST(FRate, FloorOfFramesOverRate) {
    EXPECT_EQ(FRate("250", 25), 10);
    EXPECT_EQ(FRate("274", 25), 10);
    EXPECT_EQ(FRate("275", 25), 11);
    EXPECT_EQ(FRate("24", 23.976), 1);
    EXPECT_EQ(FRate("23", 23.976), 0);
    EXPECT_EQ(FRate("-1", 25), -1);
    EXPECT_EQ(FRate("", 25), 0);
    EXPECT_FALSE(FRate("10", 0));
    EXPECT_FALSE(FRate("0", 0));
    EXPECT_FALSE(FRate("1e12", 1));
}

// Write always uses the name film.sub, so the .sub reading path is chosen. list_ is reused across
// loads within a test.
class LoadSubtitlesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& bytes) { return folder_.Write("film.sub", bytes); }
    test::TempFolder folder_;
    SubtitleList list_;
};

// At 25 frames per second, 250 and 300 give 10 and 12. Empty or non-numeric frames read as 0, and
// 24/25 floors to 0. Text after the second brace is kept as it is, blanks included.
TEST_F(LoadSubtitlesTest, ConvertsFramesToSecondsAndBarsToBreaks) {
    const std::string path = Write("{250}{300}Hello|world\r\n{}{x}  blanks kept \r\n{-1}{24}neg");
    // The file box text is trimmed; the rate text reads up to its first non-number.
    const LoadOutcome outcome = LoadSubtitles("  " + path + "  ", "25 fps", list_);
    ASSERT_TRUE(outcome.Ok());
    ASSERT_EQ(list_.size(), 3u);
    EXPECT_EQ(list_[0].start, 10);
    EXPECT_EQ(list_[0].end, 12);
    EXPECT_EQ(list_[0].text, "Hello\r\nworld");
    EXPECT_EQ(list_[1].start, 0);
    EXPECT_EQ(list_[1].end, 0);
    EXPECT_EQ(list_[1].text, "  blanks kept ");
    EXPECT_EQ(list_[2].start, -1);
    EXPECT_EQ(list_[2].end, 0);
}

// The byte-order mark is skipped, and the <i> and {\an8} tags are stripped. 1,999 s gives second
// 1, so times are truncated. A dot before the milliseconds and trailing text after the end time
// are both accepted.
TEST_F(LoadSubtitlesTest, SubRipPlaysInTheSecondsItsTimesLieIn) {
    const std::string path =
        folder_.Write("film.srt",
                      "\xEF\xBB\xBF"
                      "1\n00:00:01,999 --> 00:00:03,000\n<i>Hello</i>\n{\\an8}world\n\n"
                      "2\n01:00:00.000 --> 01:00:00.999 X1:1\n\n");
    // The rate box plays no part, not even one that reads 0.
    const LoadOutcome outcome = LoadSubtitles(path, "abc", list_);
    ASSERT_TRUE(outcome.Ok());
    ASSERT_EQ(list_.size(), 2u);
    EXPECT_EQ(list_[0].start, 1);
    EXPECT_EQ(list_[0].end, 3);
    EXPECT_EQ(list_[0].text, "Hello\r\nworld");
    EXPECT_EQ(list_[1].start, 3600);
    EXPECT_EQ(list_[1].end, 3600);
    EXPECT_EQ(list_[1].text, "");
}

// A successful load of an empty file leaves the list empty, so the old entry is not kept.
TEST_F(LoadSubtitlesTest, EmptyFileGivesEmptyListAndEveryLoadStartsAfresh) {
    list_.push_back({1, 2, "old"});
    EXPECT_TRUE(LoadSubtitles(Write(""), "25", list_).Ok());
    EXPECT_TRUE(list_.empty());
}

// line is the 1-based line the failure is reported at.
struct FailureCase {
    const char* name;
    std::string bytes;
    const char* rate;
    ReadFailureKind failure;
    std::int64_t line;
    std::size_t entries;  // what the list holds afterwards
};

class LoadFailureTest : public LoadSubtitlesTest,
                        public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailureTest, ReportsWhyAndWhere) {
    const FailureCase& c = GetParam();
    const LoadOutcome outcome = LoadSubtitles(Write(c.bytes), c.rate, list_);
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(outcome.line, c.line);
    EXPECT_EQ(list_.size(), c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFailureTest,
    ::testing::Values(
        FailureCase{"malformed_second_line", "{1}{2}a\r\nno braces\r\n{3}{4}b", "25",
                    ReadFailureKind::MalformedLine, 2, 2},
        FailureCase{"empty_line_inside", "{1}{2}a\n\n{3}{4}b\n", "25",
                    ReadFailureKind::MalformedLine, 2, 2},
        FailureCase{"rate_zero", "{1}{2}a", "abc", ReadFailureKind::BadFrameRate, 1, 1},
        FailureCase{"second_out_of_range", "{1}{99999999999}a", "1", ReadFailureKind::BadFrameRate,
                    1, 1},
        FailureCase{"bar_too_far", "{1}{2}" + std::string(32767, 'x') + "|y", "25",
                    ReadFailureKind::BarTooFar, 1, 1},
        FailureCase{"subrip_bad_time_line",
                    "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n"
                    "2\r\n00:00:03 --> 00:00:04,000\r\nb\r\n",
                    "25", ReadFailureKind::MalformedTimeLine, 6, 1},
        FailureCase{"subrip_missing_number", "1\n00:00:01,000 --> 00:00:02,000\na\n\nb\n", "25",
                    ReadFailureKind::MissingEntryNumber, 5, 1},
        FailureCase{"subrip_hours_beyond_32_bit_seconds",
                    "1\n999999:00:00,000 --> 999999:00:01,000\n", "25",
                    ReadFailureKind::BadFrameRate, 2, 0}),
    trelvo::test::RowName());

// The name is trimmed, so blanks alone cannot be opened. A folder and a device are refused as
// NotRegularFile, and the test expects neither one to be read.
TEST_F(LoadSubtitlesTest, UnopenableNamesFail) {
    EXPECT_EQ(LoadSubtitles(folder_.File("missing.sub"), "25", list_).failure,
              ReadFailureKind::CannotOpen);
    EXPECT_EQ(LoadSubtitles("   ", "25", list_).failure, ReadFailureKind::CannotOpen);
    // Neither blocks nor reads without end.
    EXPECT_EQ(LoadSubtitles(folder_.Folder(), "25", list_).failure,
              ReadFailureKind::NotRegularFile);
    EXPECT_EQ(LoadSubtitles("/dev/zero", "25", list_).failure, ReadFailureKind::NotRegularFile);
}

TEST_F(LoadSubtitlesTest, ALineBeyondTheBoundFailsAtItsNumber) {
    const std::string tooLong(kMaxSubtitleLineBytes + 1, 'x');
    for (const auto& [bytes, line] :
         {std::pair{"{1}{2}a\r\n" + tooLong + "\r\n", 2},
          std::pair{"1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n" + tooLong + "\r\n", 4}}) {
        const LoadOutcome outcome = LoadSubtitles(folder_.Write("long.sub", bytes), "25", list_);
        EXPECT_EQ(outcome.failure, ReadFailureKind::LineTooLong) << line;
        EXPECT_EQ(outcome.line, line);
    }
}

}  // namespace
}  // namespace trelvo
