/*
 * Checks the number text rules: ReadNumber's lenient reading, WriteNumber's output form,
 * NumberText without the leading blank, the int32 and int16 rounding helpers, and TrimBlanks and
 * FixedWidth. One test switches the C locale to a comma-decimal one to show that neither reading
 * nor writing follows it, then restores the saved locale name.
 */
#include "formats/number_text.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <clocale>
#include <cmath>

#include "formats/text_rules.h"

namespace trelvo {
namespace {

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsAsBoxesAndFilesAre) {
    EXPECT_DOUBLE_EQ(ReadNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Spaces, tabs and line feeds are skipped anywhere, even between digits or after the sign, but a
// carriage return ends the number. E or D marks an exponent, and &H and &O read hex and octal. An
// unknown & prefix, a lone sign or a lone point read 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadNumberTest,
    ::testing::Values(
        ReadCase{"plain", "250", 250}, ReadCase{"decimal", "23.976", 23.976},
        ReadCase{"point_first", ".5", 0.5}, ReadCase{"negative", "-12", -12},
        ReadCase{"plus", "+7", 7}, ReadCase{"blank_between_digits", "1 2", 12},
        ReadCase{"tabs_and_line_feeds", "\t1\n2 .\t5", 12.5},
        ReadCase{"blank_after_sign", "- 5", -5}, ReadCase{"stops_at_letter", "25fps", 25},
        ReadCase{"stops_at_colon", "12:30", 12}, ReadCase{"stops_at_brace", "10}", 10},
        ReadCase{"second_point_stops", "1.2.3", 1.2}, ReadCase{"exponent_e", "1.5E3", 1500},
        ReadCase{"exponent_d", "2d-2", 0.02}, ReadCase{"exponent_without_digits", "7E", 7},
        ReadCase{"exponent_sign_only", "7E+", 7}, ReadCase{"hex", "&HFF", 255},
        ReadCase{"hex_lower", "&hff", 255}, ReadCase{"octal", "&O17", 15},
        ReadCase{"bad_prefix", "&X1", 0}, ReadCase{"empty", "", 0}, ReadCase{"letters", "abc", 0},
        ReadCase{"sign_only", "-", 0}, ReadCase{"point_only", ".", 0},
        ReadCase{"carriage_return_stops", "1\r2", 1}),
    trelvo::test::RowName());

// Too large gives signed infinity and too small gives zero with its sign kept. signbit is checked
// because EXPECT_EQ treats -0.0 and 0 as equal.
TEST(ReadNumber, OutOfRangeGoesToInfinityOrZero) {
    const std::string zeros400(400, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1e999", INFINITY},
        {"-1e999", -INFINITY},
        {"1e-999", 0},
        {std::string(400, '9'), INFINITY},
        // The first significant digit's place decides, not the exponent's sign.
        {"1" + zeros400 + "E-1", INFINITY},
        {"0." + zeros400 + "1E1", 0},
        {"-0." + zeros400 + "1E+10", -0.0},
        {"0." + zeros400 + "1E+800", INFINITY},
        {"1E99999999999999999999", INFINITY},
        {"0E99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        const double value = ReadNumber(c.text);
        // Only the first 12 characters and the length are printed, since some texts run past 400
        // characters.
        EXPECT_EQ(value, c.value) << c.text.substr(0, 12) << "... (" << c.text.size() << ")";
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text.substr(0, 12);
    }
}

// The window program takes the user's locale at start-up; a comma-decimal one (made by
// scripts/install-deps) must change neither reading nor writing.
TEST(NumberText, ThePointWhateverTheLocale) {
    // The name is copied because a later setlocale call may overwrite the string the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // The Linux name (made by scripts/install-deps), then the Windows C runtime's.
    bool commaLocale = false;
    // The || stops trying names once setlocale accepts one.
    for (const char* name : {"es_ES.UTF-8", "Spanish_Spain.1252", "es-ES"})
        commaLocale = commaLocale || std::setlocale(LC_ALL, name) != nullptr;
    ASSERT_TRUE(commaLocale) << "no Spanish locale: run scripts/install-deps";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(WriteNumber(23.966), " 23.966");
    EXPECT_EQ(WriteNumber(1e20), " 1E+20");
    EXPECT_EQ(WriteNumber(-1.5e-7), "-1.5E-07");
    EXPECT_EQ(NumberText(0.5), ".5");
    EXPECT_DOUBLE_EQ(ReadNumber("29.97"), 29.97);
    // The comma ends reading, so "29,97" is 29 even under this locale.
    EXPECT_DOUBLE_EQ(ReadNumber("29,97"), 29);
    EXPECT_DOUBLE_EQ(ReadNumber("1.5E+20"), 1.5e20);
    std::setlocale(LC_ALL, saved.c_str());
}

struct WriteCase {
    const char* name;
    double value;
    const char* text;
};

class WriteNumberTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteNumberTest, WritesWithLeadingBlankForNonNegatives) {
    EXPECT_EQ(WriteNumber(GetParam().value), GetParam().text);
}

// Non-negatives get a leading blank where negatives have the minus, and the zero before the point
// is dropped. At most 15 significant digits are kept, so 2/3 gives .666666666666667. Very large or
// small values use E with a sign and two exponent digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, WriteNumberTest,
    ::testing::Values(WriteCase{"zero", 0, " 0"}, WriteCase{"whole", 250, " 250"},
                      WriteCase{"negative_whole", -12, "-12"}, WriteCase{"half", 0.5, " .5"},
                      WriteCase{"negative_half", -0.5, "-.5"}, WriteCase{"rate", 23.966, " 23.966"},
                      WriteCase{"fifteen_digits", 2.0 / 3.0, " .666666666666667"},
                      WriteCase{"long_fraction", 719.0 / 30.0, " 23.9666666666667"},
                      WriteCase{"big_whole", 123456789012345.0, " 123456789012345"},
                      WriteCase{"huge", 1e20, " 1E+20"},
                      WriteCase{"huge_fraction", 1.5e20, " 1.5E+20"},
                      WriteCase{"tiny", 1.5e-7, " 1.5E-07"},
                      WriteCase{"small_fixed", 0.001, " .001"}),
    trelvo::test::RowName());

// Negative zero is written as "0" with no minus.
TEST(NumberText, DropsOnlyTheLeadingBlank) {
    EXPECT_EQ(NumberText(209), "209");
    EXPECT_EQ(NumberText(-120), "-120");
    EXPECT_EQ(NumberText(0.5), ".5");
    EXPECT_EQ(NumberText(-0.0), "0");
}

// Only exact halves go to the even neighbour; 2.5000001 rounds to 3.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundToInt32(0.5), 0);
    EXPECT_EQ(RoundToInt32(1.5), 2);
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundToInt32(2.5000001), 3);
    EXPECT_EQ(RoundToInt16(10.5), 10);
    EXPECT_EQ(RoundToInt16(11.5), 12);
}

// A failed conversion gives a result that tests false. 2147483647.5 rounds to the even 2147483648,
// past INT32_MAX, so it fails. FloorToInt32(-2147483648.5) would give -2147483649 and fails too.
TEST(Rounding, FailsOutsideTheIntegerRange) {
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    EXPECT_FALSE(RoundToInt32(2147483647.5));
    EXPECT_EQ(RoundToInt32(-2147483648.0), INT32_MIN);
    EXPECT_FALSE(RoundToInt32(-2147483649.0));
    EXPECT_FALSE(RoundToInt32(NAN));
    EXPECT_FALSE(RoundToInt16(32767.5));
    EXPECT_EQ(RoundToInt16(-32768.0), -32768);
    EXPECT_EQ(FloorToInt32(-0.5), -1);
    EXPECT_EQ(FloorToInt32(2147483647.9), 2147483647);
    EXPECT_FALSE(FloorToInt32(-2147483648.5));
    EXPECT_FALSE(FloorToInt32(INFINITY));
}

// Only spaces are trimmed, not tabs. FixedWidth pads on the right with spaces or cuts to the
// width.
TEST(TextRules, TrimRemovesSpacesOnly) {
    EXPECT_EQ(TrimBlanks("  Hi there  "), "Hi there");
    EXPECT_EQ(TrimBlanks("\tHi \t"), "\tHi \t");
    EXPECT_EQ(TrimBlanks("    "), "");
    EXPECT_EQ(FixedWidth("1", 3), "1  ");
    EXPECT_EQ(FixedWidth("1234", 3), "123");
}

}  // namespace
}  // namespace trelvo
