/*
 * Tests ApplyLanguage, which walks a LanguageTable of code and text entries and sets, through a
 * LanguageTarget, the text of each control that ControlTexts lists for one window. An entry whose
 * code reads as the window's number opens its section. The entries that follow fill the listed
 * controls in order, whatever their own codes. RecordingTarget keeps the calls so they can be
 * compared in order with the expected lists. The last test checks that LanguageLocale finds the
 * locale line.
 */
#include "lang/window_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "param_names.h"

namespace trelvo {
namespace {

// One recorded SetControlText call; the defaulted == lets EXPECT_EQ compare whole call lists.
struct SetText {
    std::string control;
    TextProperty property;
    std::string text;
    bool operator==(const SetText&) const = default;
};

// Lets gtest print a mismatching call as control, property and quoted text.
void PrintTo(const SetText& set, std::ostream* out) {
    *out << set.control << (set.property == TextProperty::ToolTip ? " tip=" : " caption=") << '"'
         << set.text << '"';
}

class RecordingTarget : public LanguageTarget {
public:
    void SetControlText(std::string_view control, TextProperty property,
                        const std::string& text) override {
        // Records each call in order; the order is part of what the tests compare.
        calls.push_back({std::string(control), property, text});
    }
    std::vector<SetText> calls;
};

// Entries as LoadLanguage stores them: fields padded to 3 and 100.
LanguageTable Table(std::initializer_list<std::pair<std::string, std::string>> lines) {
    // The padding forces ApplyLanguage to trim: "Part 1" arrives followed by 94 blanks and must
    // still be applied as "Part 1".
    LanguageTable table;
    for (const auto& [code, text] : lines) {
        std::string paddedCode = code;
        paddedCode.resize(3, ' ');
        std::string paddedText = text;
        paddedText.resize(100, ' ');
        table.push_back({paddedCode, paddedText});
    }
    return table;
}

// A complete file: every line of a section carries its window's number.
std::vector<std::pair<std::string, std::string>> Section(int window, std::string_view prefix) {
    // Each text names its window, its position k and its control, e.g. "w6:0-Label1", so a text
    // landing on the wrong control or from the wrong section shows in the diff.
    std::vector<std::pair<std::string, std::string>> lines;
    int k = 0;
    for (const ControlText& row : ControlTexts(window))
        lines.emplace_back(std::to_string(window), std::string(prefix) + std::to_string(k++) + "-" +
                                                       std::string(row.control));
    return lines;
}

LanguageTable Sections(std::initializer_list<int> windows) {
    LanguageTable table;
    for (int window : windows) {
        // Goes through Table one line at a time to reuse its padding.
        for (const auto& [code, text] : Section(window, "w" + std::to_string(window) + ":"))
            table.push_back(Table({{code, text}})[0]);
    }
    return table;
}

// Mirrors Section's texts, one call per listed control with that control's property.
std::vector<SetText> Expected(int window) {
    std::vector<SetText> calls;
    int k = 0;
    for (const ControlText& row : ControlTexts(window))
        calls.push_back({std::string(row.control), row.property,
                         "w" + std::to_string(window) + ":" + std::to_string(k++) + "-" +
                             std::string(row.control)});
    return calls;
}

std::vector<SetText> Applied(const LanguageTable& table, int window) {
    RecordingTarget target;
    ApplyLanguage(table, static_cast<std::uint8_t>(window), target);
    return target.calls;
}

class CompleteFileTest : public ::testing::TestWithParam<int> {};

TEST_P(CompleteFileTest, EveryWindowTakesItsSectionWhateverTheSectionOrder) {
    const int window = GetParam();
    // Both orders are tried, so a window must find its own number whatever sections come before
    // it.
    EXPECT_EQ(Applied(Sections({1, 3, 4, 5, 6}), window), Expected(window));
    EXPECT_EQ(Applied(Sections({6, 5, 4, 3, 1}), window), Expected(window));
}

INSTANTIATE_TEST_SUITE_P(Windows, CompleteFileTest, ::testing::Values(1, 3, 4, 5, 6),
                         [](const auto& testCase) {
                             return "Window" + std::to_string(testCase.param);
                         });

TEST(ApplyLanguageTest, SectionCountsMatchTheControlLists) {
    EXPECT_EQ(ControlTexts(1).size(), 9u);
    EXPECT_EQ(ControlTexts(3).size(), 6u);
    EXPECT_EQ(ControlTexts(4).size(), 6u);
    EXPECT_EQ(ControlTexts(5).size(), 1u);
    EXPECT_EQ(ControlTexts(6).size(), 3u);
    // Window 2 has no control list, which is why the complete-file runs skip it.
    EXPECT_TRUE(ControlTexts(2).empty());
}

TEST(ApplyLanguageTest, OnlyTheHeadNeedsTheNumber) {
    // Only "6" opens the section, so the "0" line before it is skipped. The two blank-coded lines
    // after it fill Label2 and BtnFusionar.
    const LanguageTable table =
        Table({{"0", "English"}, {"6", "Part 1"}, {"", "Part 2"}, {"", "Merge"}});
    EXPECT_EQ(Applied(table, 6),
              (std::vector<SetText>{{"Label1", TextProperty::Caption, "Part 1"},
                                    {"Label2", TextProperty::Caption, "Part 2"},
                                    {"BtnFusionar", TextProperty::Caption, "Merge"}}));
}

TEST(ApplyLanguageTest, FirstHeadWinsAndLaterSameCodeIsAnOrdinaryLine) {
    // Seven lines all coded "3". The first opens the section and gives "a" to the first control,
    // and "b" through "f" fill the other five. "g" is left over, since window 3 lists six
    // controls.
    const LanguageTable table =
        Table({{"3", "a"}, {"3", "b"}, {"3", "c"}, {"3", "d"}, {"3", "e"}, {"3", "f"}, {"3", "g"}});
    const std::vector<SetText> calls = Applied(table, 3);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls.front(), (SetText{"Label4", TextProperty::Caption, "a"}));
    EXPECT_EQ(calls.back(), (SetText{"Label2", TextProperty::Caption, "f"}));
}

// With lines coded 1 to 25, each window opens at the line bearing its own number. Window 6 opens
// at line6, and its three controls take line6 to line8.
TEST(ApplyLanguageTest, NumberedLinesOpenSectionsAtTheirOwnNumbers) {
    LanguageTable table;
    for (int line = 1; line <= 25; ++line)
        table.push_back(Table({{std::to_string(line), "line" + std::to_string(line)}})[0]);
    EXPECT_EQ(Applied(table, 1).front().text, "line1");
    EXPECT_EQ(Applied(table, 3).front().text, "line3");
    EXPECT_EQ(Applied(table, 6).back().text, "line8");
}

struct HeadCase {
    const char* name;
    std::string code;
    bool opensWindow1;
};

class HeadCodeTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(HeadCodeTest, CodeIsTrimmedAndReadAsExactNumber) {
    const HeadCase& c = GetParam();
    // A head plus eight blank-coded lines gives exactly nine entries for window 1's nine controls:
    // nine calls when the head opens it, none otherwise.
    LanguageTable table = Table({{c.code, "File"}});
    for (int k = 1; k < 9; ++k)
        table.push_back(Table({{"", "t"}})[0]);
    EXPECT_EQ(Applied(table, 1).size(), c.opensWindow1 ? 9u : 0u);
}

// Accepted codes: a leading zero, a trailing letter, surrounding blanks and "&H1". Refused: empty,
// "0", "1.5", a leading letter, and another window's number.
INSTANTIATE_TEST_SUITE_P(
    Codes, HeadCodeTest,
    ::testing::Values(HeadCase{"Plain", "1", true}, HeadCase{"LeadingZero", "01", true},
                      HeadCase{"TrailingLetter", "1a", true}, HeadCase{"Blanks", " 1 ", true},
                      HeadCase{"Hex", "&H1", true}, HeadCase{"Empty", "", false},
                      HeadCase{"Zero", "0", false}, HeadCase{"Fraction", "1.5", false},
                      HeadCase{"Letter", "a1", false}, HeadCase{"Two", "2", false}),
    trelvo::test::RowName());

TEST(ApplyLanguageTest, SectionCutShortStopsSilentlyAfterWhatExists) {
    // Two entries for nine controls: both are applied, and the loop ends without touching the rest
    // or failing.
    const LanguageTable table = Table({{"1", "File"}, {"", "Rate"}});
    EXPECT_EQ(Applied(table, 1), (std::vector<SetText>{{"Label1", TextProperty::Caption, "File"},
                                                       {"Label2", TextProperty::Caption, "Rate"}}));
}

TEST(ApplyLanguageTest, FewerThanTwoEntriesChangeNothing) {
    // The table from ResetLanguageTable and a one-entry table both produce no calls, even when
    // that one entry is the window's head.
    EXPECT_TRUE(Applied(ResetLanguageTable(), 5).empty());
    EXPECT_TRUE(Applied(Table({{"5", "Load"}}), 5).empty());
}

TEST(ApplyLanguageTest, EmptyTextIsAppliedAndToolTipsAreMarked) {
    // The head's empty text still sets Label1. The fourth control, ImgFont, takes a tooltip, and
    // the test checks that it receives "t3".
    LanguageTable table = Table({{"1", ""}});
    for (int k = 1; k < 9; ++k)
        table.push_back(Table({{"1", "t" + std::to_string(k)}})[0]);
    const std::vector<SetText> calls = Applied(table, 1);
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0], (SetText{"Label1", TextProperty::Caption, ""}));
    EXPECT_EQ(calls[3], (SetText{"ImgFont", TextProperty::ToolTip, "t3"}));
}

TEST(ApplyLanguageTest, WindowsWithoutListChangeNothing) {
    // Windows 0, 2, 7 and 255 have no control list, so nothing is set even when lines coded with
    // those numbers exist.
    const LanguageTable table = Table({{"2", "x"}, {"2", "y"}, {"0", "z"}, {"7", "w"}});
    for (int window : {0, 2, 7, 255})
        EXPECT_TRUE(Applied(table, window).empty()) << window;
}

}  // namespace
}  // namespace trelvo

namespace trelvo {
namespace {

TEST(LanguageLocaleTest, TheLocaleLineWhereverItStandsElseNone) {
    // The line coded 200 gives the trimmed locale at any position; without one, or in a one-entry
    // table, the result is empty.
    EXPECT_EQ(LanguageLocale(Table({{"1", "File"}, {"200", " pt_BR "}, {"3", "x"}})), "pt_BR");
    EXPECT_EQ(LanguageLocale(Table({{"1", "File"}, {"3", "x"}})), "");
    EXPECT_EQ(LanguageLocale(Table({{"200", "es"}})), "") << "a one-line table is no language";
}

}  // namespace
}  // namespace trelvo
