/*
 * Checks SubRip support. ParseSubRipTimeLine and FormatSubRipTimeLine handle the "start --> end"
 * line, SubRipReader reads whole files into SubRipEntry values, and StripSubRipTags removes
 * styling from entry text. Each reader row writes its bytes to a temporary file and pulls entries
 * with Next until it returns false. It then compares the entries gathered, the reported Failure
 * and whether a byte order mark opened the file.
 */
#include "formats/subrip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formats/subrip_reader.h"
#include "formats/subrip_tags.h"
#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {

// Entries in failure messages.
void PrintTo(const SubRipEntry& e, std::ostream* os) {
    *os << "{" << e.number << ", " << e.startMs << ", " << e.endMs << ", \"" << e.timeTail
        << "\", \"" << e.text << "\"}";
}

namespace {

using test::TempFolder;

struct TimeLineCase {
    const char* name;
    const char* line;
    std::optional<std::int64_t> startMs;  // nullopt: not a time line
    // Compared only when startMs has a value.
    std::int64_t endMs;
    // Whatever follows the end time, kept with its leading blanks.
    const char* tail;
};

class SubRipTimeLineTest : public ::testing::TestWithParam<TimeLineCase> {};

TEST_P(SubRipTimeLineTest, ReadsOnlyWellFormedTimeLines) {
    const TimeLineCase& c = GetParam();
    const auto times = ParseSubRipTimeLine(c.line);
    // Rows with no startMs expect the line to be refused, and their endMs and tail are then
    // ignored.
    ASSERT_EQ(times.has_value(), c.startMs.has_value());
    if (!times)
        return;
    EXPECT_EQ(times->startMs, *c.startMs);
    EXPECT_EQ(times->endMs, c.endMs);
    EXPECT_EQ(times->tail, c.tail);
}

// Hours take one or more digits, minutes and seconds exactly two below 60, and milliseconds
// exactly three after a comma or point. Blanks and tabs may precede the line and surround "-->".
// Anything after the end time must be set off by a blank, so "3,250x" is refused. An end before
// the start is still read, while a minus sign or a seven-digit hour is refused. For example, 123
// hours is 123 * 3600000 = 442800000 ms.
INSTANTIATE_TEST_SUITE_P(
    Lines, SubRipTimeLineTest,
    ::testing::Values(
        TimeLineCase{"plain", "00:00:01,500 --> 00:00:03,250", 1500, 3250, ""},
        TimeLineCase{"points", "00:01:02.003 --> 01:00:00.000", 62003, 3600000, ""},
        TimeLineCase{"one_digit_hours", "1:00:00,000 --> 1:00:01,000", 3600000, 3601000, ""},
        TimeLineCase{"no_spaces", "00:00:01,000-->00:00:02,000", 1000, 2000, ""},
        TimeLineCase{"tabs_and_indent", " \t00:00:01,000\t-->\t00:00:02,000", 1000, 2000, ""},
        TimeLineCase{"extra_after_end", "00:00:01,000 --> 00:00:02,000 X1:10 X2:20", 1000, 2000,
                     " X1:10 X2:20"},
        TimeLineCase{"end_before_start", "00:00:05,000 --> 00:00:01,000", 5000, 1000, ""},
        TimeLineCase{"long_hours", "123:00:00,000 --> 123:00:00,001", 442800000, 442800001, ""},
        TimeLineCase{"one_digit_minutes", "00:1:02,000 --> 00:00:03,000", std::nullopt, 0, ""},
        TimeLineCase{"minutes_60", "00:60:00,000 --> 00:00:03,000", std::nullopt, 0, ""},
        TimeLineCase{"seconds_60", "00:00:60,000 --> 00:01:00,000", std::nullopt, 0, ""},
        TimeLineCase{"two_ms_digits", "00:00:01,50 --> 00:00:03,250", std::nullopt, 0, ""},
        TimeLineCase{"four_ms_digits", "00:00:01,5000 --> 00:00:03,250", std::nullopt, 0, ""},
        TimeLineCase{"colon_before_ms", "00:00:01:500 --> 00:00:03,250", std::nullopt, 0, ""},
        TimeLineCase{"short_arrow", "00:00:01,500 -> 00:00:03,250", std::nullopt, 0, ""},
        TimeLineCase{"no_end", "00:00:01,500 -->", std::nullopt, 0, ""},
        TimeLineCase{"glued_extra", "00:00:01,500 --> 00:00:03,250x", std::nullopt, 0, ""},
        TimeLineCase{"negative", "-00:00:01,500 --> 00:00:03,250", std::nullopt, 0, ""},
        TimeLineCase{"seven_digit_hours", "1000000:00:00,000 --> 0:00:00,000", std::nullopt, 0, ""},
        TimeLineCase{"text", "Hello", std::nullopt, 0, ""},
        TimeLineCase{"empty", "", std::nullopt, 0, ""}),
    trelvo::test::RowName());

// Hours get two digits, or more when needed, as with 360000000 ms = 100 hours. The tail is
// appended as given, and negative times are written as zero.
TEST(SubRipTime, WritesTwoDigitHoursAtLeastAndNoNegativeTimes) {
    EXPECT_EQ(FormatSubRipTimeLine(0, 1), "00:00:00,000 --> 00:00:00,001");
    EXPECT_EQ(FormatSubRipTimeLine(3723004, 36000000, " X1:5"),
              "01:02:03,004 --> 10:00:00,000 X1:5");
    EXPECT_EQ(FormatSubRipTimeLine(360000000, 999), "100:00:00,000 --> 00:00:00,999");
    EXPECT_EQ(FormatSubRipTimeLine(-1500, -1), "00:00:00,000 --> 00:00:00,000");
}

struct ReadRow {
    const char* name;
    std::string bytes;
    std::vector<SubRipEntry> entries;  // the entries read before the end or the problem
    // Empty when the file was read to its end; otherwise the kind of problem and the line it was
    // found on.
    std::optional<ReadFailure> failure;
    // Whether the file opened with a byte order mark.
    bool byteOrderMark;
};

class SubRipReaderTest : public ::testing::TestWithParam<ReadRow> {
protected:
    TempFolder folder_;
};

TEST_P(SubRipReaderTest, ReadsEveryEntryOrStopsAtTheFaultyLine) {
    const ReadRow& row = GetParam();
    SubRipReader reader(folder_.Write("in.srt", row.bytes));
    // Asserted first so that a missing file is not taken for an empty one.
    ASSERT_TRUE(reader.IsOpen());
    std::vector<SubRipEntry> read;
    SubRipEntry entry;
    // Next refills the same entry and returns false at the end of the file or at the first
    // problem; each entry is copied into read.
    while (reader.Next(entry))
        read.push_back(entry);
    EXPECT_EQ(read, row.entries);
    EXPECT_EQ(reader.Failure(), row.failure);
    EXPECT_EQ(reader.HasByteOrderMark(), row.byteOrderMark);
}

// Both are what the rows' first two entries read as. kTwo's text shows that text lines are joined
// with CRLF whatever ending the file used.
const SubRipEntry kOne{"1", 1000, 2000, "", "Hello"};
const SubRipEntry kTwo{"2", 3000, 4500, "", "a\r\nb"};
// Shorthand for rows that end without a failure.
constexpr std::nullopt_t kNone = std::nullopt;

// Blank lines end an entry and may repeat, including lines of only spaces or tabs. The number line
// is trimmed and kept as text, so repeats and gaps pass. A time line may open an entry with no
// number, which the rows expect to read as "1" when first and "2" after entry 1. Other text after
// a blank line fails as MissingEntryNumber, and a number must be followed at once by its time
// line. A byte order mark is reported only at the file's start; one mid-file is skipped.
INSTANTIATE_TEST_SUITE_P(
    Files, SubRipReaderTest,
    ::testing::Values(ReadRow{"crlf",
                              "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
                              "2\r\n00:00:03,000 --> 00:00:04,500\r\na\r\nb\r\n\r\n",
                              {kOne, kTwo},
                              kNone,
                              false},
                      ReadRow{"lf",
                              "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n"
                              "2\n00:00:03,000 --> 00:00:04,500\na\nb\n",
                              {kOne, kTwo},
                              kNone,
                              false},
                      ReadRow{"cr",
                              "1\r00:00:01,000 --> 00:00:02,000\rHello\r\r"
                              "2\r00:00:03,000 --> 00:00:04,500\ra\rb",
                              {kOne, kTwo},
                              kNone,
                              false},
                      ReadRow{"byte_order_mark_and_no_final_blank",
                              "\xEF\xBB\xBF"
                              "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello",
                              {kOne},
                              kNone,
                              true},
                      ReadRow{
                          "several_blank_lines_and_blanks_with_spaces",
                          "\r\n \r\n1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n\t\r\n\r\n"
                          "2\r\n00:00:03,000 --> 00:00:04,500\r\na\r\nb\r\n\r\n\r\n",
                          {kOne, kTwo},
                          kNone,
                          false},
                      ReadRow{"numbers_out_of_order_and_repeated",
                              "7\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n\r\n"
                              " 7 \r\n00:00:03,000 --> 00:00:04,000\r\ny\r\n",
                              {{"7", 1000, 2000, "", "x"}, {"7", 3000, 4000, "", "y"}},
                              kNone,
                              false},
                      ReadRow{"empty_text_kept",
                              "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n"
                              "2\r\n00:00:03,000 --> 00:00:04,000\r\n",
                              {{"1", 1000, 2000, "", ""}, {"2", 3000, 4000, "", ""}},
                              kNone,
                              false},
                      ReadRow{"tail_and_tags_kept_as_read",
                              "1\r\n00:00:01,000 --> 00:00:02,000  X1:1\r\n<i>Hi</i>  \r\n",
                              {{"1", 1000, 2000, "  X1:1", "<i>Hi</i>  "}},
                              kNone,
                              false},
                      ReadRow{"empty_file", "", {}, kNone, false},
                      ReadRow{"blank_lines_only", "\r\n\r\n", {}, kNone, false},
                      ReadRow{"malformed_time_line",
                              "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
                              "2\r\n00:00:03 --> 00:00:04,500\r\nx\r\n",
                              {kOne},
                              ReadFailure{ReadFailureKind::MalformedTimeLine, 6},
                              false},
                      ReadRow{"number_then_end_of_file",
                              "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n2\r\n",
                              {kOne},
                              ReadFailure{ReadFailureKind::MalformedTimeLine, 6},
                              false},
                      ReadRow{"blank_between_number_and_time",
                              "1\r\n\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n",
                              {},
                              ReadFailure{ReadFailureKind::MalformedTimeLine, 2},
                              false},
                      ReadRow{"text_after_blank_line_is_no_number",
                              "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\nmore text\r\n",
                              {kOne},
                              ReadFailure{ReadFailureKind::MissingEntryNumber, 5},
                              false},
                      ReadRow{"time_line_without_number",
                              "00:00:01,000 --> 00:00:02,000\r\nHello\r\n",
                              {kOne},
                              kNone,
                              false},
                      // As other programs and joined files write them.
                      ReadRow{"wild_missing_numbers_dots_short_hours_and_extra_blanks",
                              "1\n0:00:01.000 --> 0:00:02.000\nHello\n\n\n\n"
                              "0:00:03.000 --> 0:00:04.500\na\nb\n\n\n",
                              {kOne, kTwo},
                              kNone,
                              false},
                      ReadRow{"byte_order_mark_in_the_middle_from_joined_files",
                              "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
                              "\xEF\xBB\xBF"
                              "2\r\n00:00:03,000 --> 00:00:04,500\r\na\r\nb\r\n",
                              {kOne, kTwo},
                              kNone,
                              false},
                      ReadRow{"malformed_first_time_line_fails_at_it",
                              "1\n00:01:39 --> 00:01:41,040\nx\n",
                              {},
                              ReadFailure{ReadFailureKind::MalformedTimeLine, 2},
                              false},
                      ReadRow{"negative_time_fails_at_its_line",
                              "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n"
                              "2\n-00:00:01,000 --> 00:00:02,000\nx\n",
                              {kOne},
                              ReadFailure{ReadFailureKind::MalformedTimeLine, 6},
                              false},
                      ReadRow{"unnumbered_negative_time_fails_at_its_line",
                              "-00:00:01,000 --> 00:00:02,000\nx\n",
                              {},
                              ReadFailure{ReadFailureKind::MalformedTimeLine, 1},
                              false}),
    trelvo::test::RowName());

struct TagRow {
    const char* name;
    const char* text;
    // The text as it should look once styling is removed.
    const char* shown;
};

class StripSubRipTagsTest : public ::testing::TestWithParam<TagRow> {};

TEST_P(StripSubRipTagsTest, DropsStylingAndKeepsText) {
    EXPECT_EQ(StripSubRipTags(GetParam().text), GetParam().shown);
}

// Only the i, b, u, s and font tags, in either case, and backslash codes in braces such as {\an8}
// are removed, even across line breaks. A lone "<", an unknown tag like <br> and an unclosed tag
// stay as text. MicroDVD brace codes and a backslash code with no closing brace also stay, and
// other bytes pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, StripSubRipTagsTest,
    ::testing::Values(TagRow{"italic", "<i>Hi</i> there", "Hi there"},
                      TagRow{"bold_underline_upper", "<B><u>a</u></B>", "a"},
                      TagRow{"strike", "<s>x</s>", "x"},
                      TagRow{"font", "<font color=\"#ff0000\">red</font>", "red"},
                      TagRow{"position_code", "{\\an8}Top", "Top"},
                      TagRow{"codes_across_lines", "<i>a\r\nb</i>", "a\r\nb"},
                      TagRow{"less_than_is_text", "1 < 2 > 0", "1 < 2 > 0"},
                      TagRow{"unknown_tag_is_text", "<3 <br>", "<3 <br>"},
                      TagRow{"unclosed_tag_is_text", "<i oops", "<i oops"},
                      TagRow{"microdvd_style_braces_kept", "{y:i}x {\\no end", "{y:i}x {\\no end"},
                      TagRow{"bytes_kept", "caf\xC3\xA9 \xE9", "caf\xC3\xA9 \xE9"}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
