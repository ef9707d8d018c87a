/*
 * Checks the MicroDVD line helpers. SplitSubtitleLine cuts "{start}{end}rest" into three text
 * fields, while FormatSubtitleLine and AppendSubtitleLine build such a line from two numbers and a
 * text. Splitting only looks for braces and keeps the fields as text; ReadNumber turns them into
 * numbers afterwards, as the zero test shows.
 */
#include "formats/microdvd.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include "formats/number_text.h"

namespace trelvo {
namespace {

struct SplitCase {
    const char* name;
    const char* line;
    bool malformed;
    const char* start;
    const char* end;
    const char* rest;
};

class SplitSubtitleLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSubtitleLineTest, SplitsLikeEveryReader) {
    const SplitCase& c = GetParam();
    const auto fields = SplitSubtitleLine(c.line);
    // fields is empty exactly for malformed lines, so its negation is compared with the row's
    // flag.
    ASSERT_EQ(!fields, c.malformed);
    if (!fields)
        return;
    EXPECT_EQ(fields->start, c.start);
    EXPECT_EQ(fields->end, c.end);
    EXPECT_EQ(fields->rest, c.rest);
}

// The start field runs from after the first "{", or from the line's start if there is none, up to
// the first "}". The end field runs from the next "{" to the "}" after it, and everything beyond
// that is the rest. A line is malformed when either closing brace is missing.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitSubtitleLineTest,
    ::testing::Values(
        SplitCase{"plain", "{10}{20}Hello", false, "10", "20", "Hello"},
        SplitCase{"blank_between_fields", "{10} {20}Hi", false, "10", "20", "Hi"},
        SplitCase{"bytes_before_first_brace", "\xEF\xBB\xBF{10}{20}Hi", false, "10", "20", "Hi"},
        SplitCase{"empty_rest", "{10}{20}", false, "10", "20", ""},
        SplitCase{"braces_in_rest", "{10}{20}a}b{c", false, "10", "20", "a}b{c"},
        SplitCase{"empty_fields", "{}{}x", false, "", "", "x"},
        // No "{" after the first "}": the end field's search starts at the line's beginning.
        SplitCase{"one_field", "{10}Hi", false, "10", "{10", "Hi"},
        SplitCase{"no_open_brace", "abc}def", false, "abc", "abc", "def"},
        SplitCase{"style_code_kept", "{10}{20}{y:i}Hola", false, "10", "20", "{y:i}Hola"},
        SplitCase{"line_feeds_inside", "{1}{2}a\nb\n{3}{4}c", false, "1", "2", "a\nb\n{3}{4}c"},
        SplitCase{"unclosed_start", "{10", true, "", "", ""},
        SplitCase{"unclosed_end", "{10}{20", true, "", "", ""},
        SplitCase{"no_close_brace", "Hello", true, "", "", ""},
        SplitCase{"empty_line", "", true, "", "", ""}),
    trelvo::test::RowName());

TEST(SplitSubtitleLine, FieldsWithoutNumbersReadZero) {
    // The end field is "{10" here; ReadNumber stops at the brace and gives 0.
    const auto fields = SplitSubtitleLine("{10}Hi");
    ASSERT_TRUE(fields);
    EXPECT_EQ(ReadNumber(fields->end), 0);
}

struct FormatCase {
    const char* name;
    double start;
    double end;
    const char* text;
    const char* line;
};

class FormatSubtitleLineTest : public ::testing::TestWithParam<FormatCase> {};

// Spaces around the text are trimmed but tabs stay, and frames are written without a leading
// blank. Appending must give the same line after any existing contents.
TEST_P(FormatSubtitleLineTest, ComposesTrimmedLine) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatSubtitleLine(c.start, c.end, c.text), c.line);
    std::string appended = "prefix";
    AppendSubtitleLine(appended, c.start, c.end, c.text);
    EXPECT_EQ(appended, std::string("prefix") + c.line);
}

// Large frame numbers stay plain digits rather than exponent form.
INSTANTIATE_TEST_SUITE_P(Lines, FormatSubtitleLineTest,
                         ::testing::Values(FormatCase{"trims_spaces", 120, 250, "  Hi there  ",
                                                      "{120}{250}Hi there"},
                                           FormatCase{"negative", -12, 30, "x", "{-12}{30}x"},
                                           FormatCase{"zeros_empty", 0, 0, "", "{0}{0}"},
                                           FormatCase{"tab_kept", 1, 2, "\tx\t", "{1}{2}\tx\t"},
                                           FormatCase{"bars_kept", 1, 2, "a|b", "{1}{2}a|b"},
                                           FormatCase{"big_frames", 118000000, 118000050, "z",
                                                      "{118000000}{118000050}z"}),
                         trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
