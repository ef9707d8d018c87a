// The program's single-byte names on Windows: names of the ANSI code page (1252 here, as the
// Windows test run pins it) and names it cannot hold, listed, opened, re-timed and merged.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "formats/text_lines.h"
#include "lang/language_choice.h"
#include "lang/language_folder.h"
#include "param_names.h"
#include "platform/file_names.h"
#include "platform/program_folder.h"
#include "platform/user_folder.h"
#include "platform/wide_names_win32.h"
#include "playback/command_line_file.h"
#include "tools/merge.h"
#include "tools/retime.h"
#include "wide_files.h"

namespace trelvo {
namespace {

using test::ReadWide;
using test::WideTempFolder;
using test::WriteWide;

// "Film – 1.sub": the en dash is byte 0x96 in code page 1252.
const std::string kFilm = "Film \x96 1.sub";
// The wide name of kFilm; both name the same file.
const std::wstring kFilmWide = L"Film \u2013 1.sub";
// Two subtitle lines whose last end frame, 40, is the shift part two gets in the merge.
const std::string kSubtitles = "{10}{20}Hola\r\n{30}{40}Adios\r\n";
// A two-entry language file, so a loaded table has two rows.
const std::string kLanguage = "1:Archivo\r\n0:Frame Rate\r\n";

// The single-byte names below assume this code page.
TEST(AnsiCodePage, IsWindows1252SoTheEnDashIsOneByte) {
    ASSERT_EQ(GetACP(), 1252u) << "run under an English (United States) locale";
}

// A row name, a wide file name, and the single-byte program name it must map to in both
// directions.
struct NameRow {
    std::string name;
    std::wstring wide;
    std::string program;
};

class ProgramNameTest : public ::testing::TestWithParam<NameRow> {};

// Characters of code page 1252 become their single bytes. Others become <U+hex> with at least four
// upper-case digits: a surrogate pair as one code point, and a lone surrogate by its own value.
// The < character itself is escaped, as the a<b row shows, so it cannot be mistaken for the start
// of an escape.
TEST_P(ProgramNameTest, ConvertsBothWaysWithoutQuestionMarks) {
    EXPECT_EQ(ProgramName(GetParam().wide), GetParam().program);
    EXPECT_EQ(WideName(GetParam().program), GetParam().wide);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgramNameTest,
    ::testing::Values(NameRow{"Ascii", L"C:\\Films\\film 1.sub", "C:\\Films\\film 1.sub"},
                      NameRow{"EnDash", kFilmWide, kFilm},
                      NameRow{"Enye", L"Espa\u00f1ol.Lng", "Espa\xf1ol.Lng"},
                      NameRow{"Cyrillic", L"\u0424\u0438\u043b\u044c\u043c.sub",
                              "<U+0424><U+0438><U+043B><U+044C><U+043C>.sub"},
                      NameRow{"Cjk", L"\u5b57\u5e55.Lng", "<U+5B57><U+5E55>.Lng"},
                      NameRow{"Mixed", L"Ni\u00f1o \u0416.sub", "Ni\xf1o <U+0416>.sub"},
                      NameRow{"SurrogatePair", L"\U0001F600.sub", "<U+1F600>.sub"},
                      NameRow{"LoneSurrogate", std::wstring(1, wchar_t(0xD800)), "<U+D800>"},
                      // A best-fit look-alike ("A") would name another file.
                      NameRow{"NoBestFit", L"\u0100.sub", "<U+0100>.sub"},
                      NameRow{"LessThan", L"a<b", "a<U+003C>b"}),
    trelvo::test::RowName());

TEST(WideName, TextThatIsNoEscapeStaysAsTyped) {
    // Each string is almost an escape: too few digits, no closing >, no hex digits, a lower-case
    // u, seven digits, or a code point above U+10FFFF. Only <<U+0041> holds a real escape, after a
    // first < that stays as typed.
    for (const std::string typed :
         {"<U+12>", "<U+0041", "<U+zzzz>", "<u+0041>", "<U+1234567>", "<U+110000>", "<<U+0041>"}) {
        const std::wstring wide = WideName(typed);
        // Copying wide to narrow element by element is exact here, because every expected
        // character is ASCII.
        EXPECT_EQ(std::string(wide.begin(), wide.end()),
                  typed == "<<U+0041>" ? std::string("<A") : typed);
    }
}

TEST(FileNames, FilmWithEnDashOpensRetimesAndMerges) {
    WideTempFolder folder;
    ASSERT_TRUE(WriteWide(folder.Wide(kFilmWide), kSubtitles));
    ASSERT_TRUE(WriteWide(folder.Wide(L"Film \u2013 2.sub"), "{10}{20}Otra\r\n"));
    ASSERT_TRUE(WriteWide(folder.Wide(L"plain.sub"), kSubtitles));
    const std::string film = folder.Name(kFilm);
    EXPECT_TRUE(PathExists(film));
    EXPECT_TRUE(IsPlainFile(film));
    std::string line;
    TextLineReader reader(film);
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "{10}{20}Hola");

    // The same retime of the en dash file and of a plainly named copy must give identical bytes,
    // so the name alone cannot change the result.
    const auto delay = [] { return std::string("2"); };
    ASSERT_EQ(RetimeFile(film, 25, 23.976, delay, {}), std::nullopt);
    ASSERT_EQ(RetimeFile(folder.Name("plain.sub"), 25, 23.976, delay, {}), std::nullopt);
    const auto retimed = ReadWide(folder.Wide(kFilmWide + L".txt"));
    ASSERT_TRUE(retimed);
    EXPECT_EQ(retimed, ReadWide(folder.Wide(L"plain.sub.txt")));
    EXPECT_NE(*retimed, kSubtitles);  // really re-timed

    // Part two, named with byte 0x96, is joined after part one. Its {10}{20} moves by part one's
    // last end frame, 40, to {50}{60}, and the merge output replaces the earlier retime output.
    ASSERT_EQ(MergeParts({film, folder.Name("Film \x96 2.sub")}, {}), std::nullopt);
    EXPECT_EQ(ReadWide(folder.Wide(kFilmWide + L".txt")), kSubtitles + "{50}{60}Otra\r\n");
}

TEST(FileNames, LanguageFileWithEnyeIsListedAndLoads) {
    WideTempFolder folder;
    ASSERT_TRUE(WriteWide(folder.Wide(L"Espa\u00f1ol.Lng"), kLanguage));
    const std::string settings = ProgramName(folder.WideFolder());
    // The ñ name is listed as its single code-page byte.
    EXPECT_EQ(ListLanguageFiles(settings), std::vector<std::string>{"Espa\xf1ol.Lng"});

    // The choice is saved and read back through the same single-byte name before the table loads.
    SaveLanguageChoice(settings, "Espa\xf1ol.Lng");
    LanguageTable table = ResetLanguageTable();
    LoadLanguageChoice(settings, {settings}, table);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Text.substr(0, 7), "Archivo");
}

TEST(FileNames, NamesOutsideTheCodePageAreListedAndOpenedWithoutQuestionMarks) {
    WideTempFolder folder;
    ASSERT_TRUE(WriteWide(folder.Wide(L"\u0424\u0438\u043b\u044c\u043c.sub"), kSubtitles));
    ASSERT_TRUE(WriteWide(folder.Wide(L"\u5b57\u5e55.Lng"), kLanguage));
    const std::string settings = ProgramName(folder.WideFolder());

    std::vector<std::string> names = ListPlainFiles(settings);
    // Sorted, the Cyrillic escape comes before the CJK one, so names[0] is the subtitle file and
    // names[1] the language file.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names, (std::vector<std::string>{"<U+0424><U+0438><U+043B><U+044C><U+043C>.sub",
                                               "<U+5B57><U+5E55>.Lng"}));
    for (const std::string& name : names) {
        // No listed name may hold ?, the default character a lossy code-page conversion puts in.
        EXPECT_EQ(name.find('?'), std::string::npos) << name;
        EXPECT_TRUE(IsPlainFile(ProgramFilePath(settings, name))) << name;
    }

    const std::string film = ProgramFilePath(settings, names[0]);
    // Rate 25 to 25 with delay 0 leaves every line as it was, so the output must equal kSubtitles.
    ASSERT_EQ(RetimeFile(film, 25, 25, [] { return std::string("0"); }, {}), std::nullopt);
    EXPECT_EQ(ReadWide(folder.Wide(L"\u0424\u0438\u043b\u044c\u043c.sub.txt")), kSubtitles);

    EXPECT_EQ(ListLanguageFiles(settings), std::vector<std::string>{names[1]});
    LanguageTable table = ResetLanguageTable();
    LoadLanguageNamed({settings}, names[1], table);
    EXPECT_EQ(table.size(), 2u);
}

// The program and settings folders under a user name that code page 1252 cannot hold.
TEST(FileNames, FolderOutsideTheCodePageHoldsSettingsAndLanguages) {
    WideTempFolder base;
    const std::wstring wideFolder = base.Wide(L"\u041f\u043e\u043b\u044c\u0437\u043e\u0432\u0430");
    // The folder is made through the wide API, since its name cannot be written in code page 1252.
    ASSERT_TRUE(CreateDirectoryW(wideFolder.c_str(), nullptr));
    ASSERT_TRUE(WriteWide(wideFolder + L"\\English.Lng", "1:File\r\n0:Rate\r\n"));
    ASSERT_TRUE(WriteWide(wideFolder + L"\\film.sub", kSubtitles));
    const std::string folder = ProgramName(wideFolder);
    EXPECT_EQ(folder.find('?'), std::string::npos);

    EXPECT_TRUE(IsWritableFolder(folder));
    const std::string settings = ProgramFilePath(folder, "Trelvo");
    // MakeFolders must create the settings folder through the folder's escaped single-byte name.
    EXPECT_TRUE(MakeFolders(settings));
    EXPECT_TRUE(PathExists(settings));
    EXPECT_EQ(GetFileAttributesW((wideFolder + L"\\Trelvo").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));

    SaveLanguageChoice(settings, "English.Lng");
    // SaveLanguageChoice must leave a Leng.zop file in the settings folder.
    EXPECT_TRUE(ReadWide(wideFolder + L"\\Trelvo\\Leng.zop"));
    LanguageTable table = ResetLanguageTable();
    // English.Lng lies in the second search folder, not in the settings folder.
    LoadLanguageChoice(settings, {settings, folder}, table);
    EXPECT_EQ(table.size(), 2u);

    // A file named relative to the current folder, as the desktop starts the player.
    wchar_t before[MAX_PATH];
    // The current folder is saved and then restored before the checks, so later tests run where
    // they started.
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, before), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(wideFolder.c_str()));
    std::string error;
    // Both calls run while the current folder is wideFolder, so the relative name resolves inside
    // it.
    const auto path = ReadablePlainFile("film.sub", error);
    const std::string absolute = AbsolutePath("film.sub");
    SetCurrentDirectoryW(before);
    EXPECT_EQ(path, folder + "\\film.sub") << error;
    EXPECT_EQ(absolute, folder + "\\film.sub");
}

TEST(FileNames, DrivesAndBothSeparatorsLeaveTheFolder) {
    EXPECT_TRUE(IsPathSeparator('\\'));
    EXPECT_TRUE(IsPathSeparator('/'));
    EXPECT_TRUE(StartsWithDrive("C:English.Lng"));
    EXPECT_FALSE(IsFolderFileName("C:English.Lng"));
    EXPECT_FALSE(IsFolderFileName("z:x.Lng"));
    EXPECT_TRUE(IsFolderFileName("English.Lng"));
    EXPECT_FALSE(StartsWithDrive("1:x"));
}

}  // namespace
}  // namespace trelvo
