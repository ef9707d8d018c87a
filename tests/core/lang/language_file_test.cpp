/*
 * Checks how LoadLanguage turns a language file into a LanguageTable: one entry per line,
 * replacing whatever the table held. Each line splits at its first colon. The code is cut to 3
 * characters and the text to 100; both lose surrounding spaces and are padded with spaces to those
 * widths. LF, CR and CRLF each end an entry, and a last line without an ending still counts. A
 * missing, empty or folder path leaves the table untouched, and loading stops at 32767 entries.
 * Tests start from ResetLanguageTable or from TableOf's filled table, so a replacement shows.
 */
#include "lang/language_file.h"

#include <gtest/gtest.h>

#include <string>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

// Builds an expected field by padding with spaces or cutting to width. resize counts bytes, so the
// result matches the loader only for single-byte text; the multi-byte test spells its expectations
// out instead.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// code and text are the expected fields before padding; the test pads them to 3 and 100 itself.
struct LineCase {
    const char* name;
    std::string line;
    std::string code;  // before padding to 3
    std::string text;  // before padding to 100
};

class LanguageLineTest : public ::testing::TestWithParam<LineCase> {};

// The CRLF makes the line exactly one entry, so the table must hold one element whatever the row
// contains.
TEST_P(LanguageLineTest, StoresTrimmedFixedWidthFields) {
    const LineCase& c = GetParam();
    TempFolder folder;
    LanguageTable table = ResetLanguageTable();
    LoadLanguage(folder.Write("One.Lng", c.line + "\r\n"), table);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].Code, Padded(c.code, 3));
    EXPECT_EQ(table[0].Text, Padded(c.text, 100));
}

// The four endings are LF, lone CR, CRLF and a final LF. The last of them closes an empty line,
// which becomes a fourth entry whose code is three spaces.
TEST(LanguageFile, EveryLineEndingEndsAnEntryAndEmptyLastLinesCount) {
    // Entries count by position: empty lines at the end are entries too.
    TempFolder folder;
    LanguageTable table = ResetLanguageTable();
    LoadLanguage(folder.Write("Mixed.Lng", "1:a\n2:b\r3:c\r\n\n"), table);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[1].Text, Padded("b", 100));
    EXPECT_EQ(table[2].Code, Padded("3", 3));
    EXPECT_EQ(table[3].Code, Padded("", 3));
}

// Each row shows one rule: "1234:abc" keeps the code "123"; "a:b:c" splits only at the first
// colon, giving text "b:c"; tabs survive trimming; and a line with no colon still takes its
// position as an entry with both fields blank.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageLineTest,
    ::testing::Values(LineCase{"CodeAndWord", "1:Archivo", "1", "Archivo"},
                      LineCase{"BlanksAroundBothParts", "  4 :  Delay  ", "4", "Delay"},
                      LineCase{"LongCodeCut", "1234:abc", "123", "abc"},
                      LineCase{"OnlyFirstColonSplits", "a:b:c", "a", "b:c"},
                      LineCase{"KeysTextKeepsItsColon", "3:Close bar :DblClick on it. ", "3",
                               "Close bar :DblClick on it."},
                      LineCase{"EmptyCode", ":xyz", "", "xyz"},
                      LineCase{"EmptyText", "5:", "5", ""},
                      LineCase{"LongTextCut", "1:" + std::string(100, 'a') + std::string(20, 'b'),
                               "1", std::string(100, 'a')},
                      LineCase{"TabsAreNotBlanks", "\t1 :\tx\t ", "\t1", "\tx\t"},

                      LineCase{"NoColonIsBlankEntry", "English", "", ""},
                      LineCase{"EmptyLineIsBlankEntry", "", "", ""}),
    trelvo::test::RowName());

// Traced: the code is four two-byte letters, and the cut to 3 characters keeps 6 bytes. The text
// is 99 'a', a letter and 'b', which is 101 characters. The cut to 100 keeps the letter whole and
// drops 'b', so neither field needs padding.
TEST(LanguageFile, FieldsAreCutAtCharactersNotBytes) {
    // Two-byte letters at the cut: a field cut in the middle of one would no longer be UTF-8.
    const std::string ogonek = "\xC4\x85";  // a Polish letter in UTF-8
    TempFolder folder;
    LanguageTable table = ResetLanguageTable();
    LoadLanguage(folder.Write("Long.Lng", ogonek + ogonek + ogonek + ogonek + ":" +
                                              std::string(99, 'a') + ogonek + "b\r\n"),
                 table);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].Code, ogonek + ogonek + ogonek);
    EXPECT_EQ(table[0].Text, std::string(99, 'a') + ogonek);
}

// Fills the table with entries whose code is "9  " and whose text is "old", which no test file
// produces. A test can then tell whether the loader replaced the table or left it.
LanguageTable TableOf(std::size_t entries) {
    LanguageTable table(entries, LanguageEntry{"9  ", "old"});
    return table;
}

TEST(LoadLanguageTest, ReplacesWholeTableWithFileLinesInOrder) {
    TempFolder folder;
    LanguageTable table = TableOf(30);
    // Three lines against 30 prior entries: the table shrinks to the file's length rather than
    // being overwritten in place.
    LoadLanguage(folder.Write("Three.Lng", "1:a\r\n2:b\r3:c"), table);
    ASSERT_EQ(table.size(), 3u);  // lone CR ends a line; last line without ending is read
    EXPECT_EQ(table[0].Text, Padded("a", 100));
    EXPECT_EQ(table[1].Text, Padded("b", 100));
    EXPECT_EQ(table[2].Text, Padded("c", 100));
}

TEST(LoadLanguageTest, LineWithoutColonKeepsLaterPositions) {
    TempFolder folder;
    LanguageTable table = ResetLanguageTable();
    // The four entries are "1:a", an empty line, "no colon" and ":d". Only if the blank and
    // colonless lines keep their slots does "d" land at index 3.
    LoadLanguage(folder.Write("Gap.Lng", "1:a\r\n\r\nno colon\r\n:d\r\n"), table);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3].Text, Padded("d", 100));
}

// Empty.Lng has zero bytes and Dir.Lng is a folder. Each of the three paths must leave all 30
// "old" entries, checked here through the last one.
TEST(LoadLanguageTest, MissingEmptyOrFolderPathLeavesTableAsItWas) {
    TempFolder folder;
    folder.Write("Empty.Lng", "");
    std::filesystem::create_directory(folder.Path() / "Dir.Lng");
    for (const char* name : {"Missing.Lng", "Empty.Lng", "Dir.Lng"}) {
        LanguageTable table = TableOf(30);
        LoadLanguage(folder.File(name), table);
        ASSERT_EQ(table.size(), 30u) << name;
        EXPECT_EQ(table[29].Text, "old") << name;
    }
}

TEST(LoadLanguageTest, OneLineFileLeavesOneEntry) {
    TempFolder folder;
    LanguageTable table = TableOf(5);
    LoadLanguage(folder.Write("One.Lng", "5:Load\r\n"), table);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].Code, "5  ");
}

TEST(LoadLanguageTest, StopsAtLargestLineCountWithoutFailing) {
    TempFolder folder;
    std::string bytes;
    for (int line = 1; line <= 32770; ++line)
        bytes += std::to_string(line) + ":t" + std::to_string(line) + "\r\n";
    LanguageTable table = ResetLanguageTable();
    LoadLanguage(folder.Write("Huge.Lng", bytes), table);
    ASSERT_EQ(table.size(), 32767u);
    EXPECT_EQ(table.back().Text, Padded("t32767", 100));
}

}  // namespace
}  // namespace trelvo
