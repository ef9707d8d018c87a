/*
 * Tests how the chosen language file's name is remembered in "Leng.zop" and loaded at start-up.
 * The choice file holds one 100-byte record: the name padded with blanks. SaveLanguageChoice
 * writes it; LoadLanguageChoice reads it, looks the name up in the given folders in order and
 * loads that file into the table. A missing or wrongly sized choice file gets the default record
 * written and nothing is loaded, so the table keeps the single entry ResetLanguageTable gave it.
 * Names that reach into another folder are refused.
 */
#include "lang/language_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/text_rules.h"
#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

std::string Record(std::string_view name) {
    // resize pads a short name with blanks to the 100-byte record and cuts a longer one.
    std::string record(name);
    record.resize(100, ' ');
    return record;
}

const std::string kDefaultRecord = Record("Espanol.Lng");

// A two-line language file, so a load is visible as a table of two entries.
constexpr std::string_view kEnglishBytes = "1:File\r\n0:Rate\r\n";

class LanguageChoiceTest : public ::testing::Test {
protected:
    // Both the default and the English file exist, so a load shows as a two-entry table whose
    // first text can be checked.
    LanguageChoiceTest() {
        folder_.Write("Espanol.Lng", "1:Archivo\r\n0:Frame Rate\r\n");
        folder_.Write("English.Lng", kEnglishBytes);
    }

    // Start-up: reset, then load the remembered language.
    LanguageTable StartUp() const {
        // One folder serves both as the choice file's home and as the only lookup folder.
        LanguageTable table = ResetLanguageTable();
        LoadLanguageChoice(folder_.Folder(), {folder_.Folder()}, table);
        return table;
    }

    TempFolder folder_;
};

TEST_F(LanguageChoiceTest, FirstStartWritesDefaultAndLoadsNothing) {
    // No choice file yet: one entry, and the default record is written. The second start then
    // finds Espanol.Lng and loads it.
    EXPECT_EQ(StartUp().size(), 1u);
    EXPECT_EQ(folder_.Read("Leng.zop"), kDefaultRecord);
    // The next start loads the default file.
    EXPECT_EQ(StartUp()[0].Text.substr(0, 7), "Archivo");
}

TEST_F(LanguageChoiceTest, SavedChoiceComesBackAtNextStart) {
    // The blanks around the name are trimmed before padding.
    SaveLanguageChoice(folder_.Folder(), "  English.Lng  ");
    EXPECT_EQ(folder_.Read("Leng.zop"), Record("English.Lng"));
    const LanguageTable table = StartUp();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Text.substr(0, 4), "File");
}

TEST_F(LanguageChoiceTest, RememberedFileGoneLoadsNothingAndKeepsChoice) {
    folder_.Write("Leng.zop", Record("Gone.Lng"));
    // The remembered file is missing: nothing loads, and the record is not replaced by the
    // default.
    EXPECT_EQ(StartUp().size(), 1u);
    EXPECT_EQ(folder_.Read("Leng.zop"), Record("Gone.Lng"));
}

TEST_F(LanguageChoiceTest, LongNameIsRememberedCutToOneRecord) {
    const std::string name = std::string(110, 'n') + ".Lng";
    SaveLanguageChoice(folder_.Folder(), name);
    // A 114-byte name keeps only its first 100 bytes, with no padding.
    EXPECT_EQ(folder_.Read("Leng.zop"), name.substr(0, 100));
}

TEST_F(LanguageChoiceTest, SavingLeavesBytesAfterTheRecordAlone) {
    // A 149-byte file: only the first 100 bytes are rewritten, and the 49 'x' after them remain.
    folder_.Write("Leng.zop", Record("Espanol.Lng") + std::string(49, 'x'));
    SaveLanguageChoice(folder_.Folder(), "English.Lng");
    EXPECT_EQ(folder_.Read("Leng.zop"), Record("English.Lng") + std::string(49, 'x'));
}

TEST_F(LanguageChoiceTest, UnopenableChoiceFileLeavesTableAlone) {
    // A folder named Leng.zop cannot be opened: the table stays at one entry, and saving leaves
    // the folder in place.
    std::filesystem::create_directory(folder_.Path() / "Leng.zop");
    LanguageTable table = ResetLanguageTable();
    LoadLanguageChoice(folder_.Folder(), {folder_.Folder()}, table);
    EXPECT_EQ(table.size(), 1u);
    SaveLanguageChoice(folder_.Folder(), "English.Lng");  // must not fail either
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "Leng.zop"));
}

// The choice file's starting size, whether its record is honoured, and the file's size after
// start-up.
struct SizeCase {
    const char* name;
    std::size_t bytes;
    bool remembers;
    std::size_t lengthAfter;
};

class ChoiceFileSizeTest : public LanguageChoiceTest,
                           public ::testing::WithParamInterface<SizeCase> {};

// The file starts with "English.Lng" and blanks (cut to its length), then 'x' past 100 bytes.
TEST_P(ChoiceFileSizeTest, OneRecordTestRoundsHalvesToEven) {
    // The file counts as one record when its size divided by 100, with halves rounded to even, is
    // one. So 51 to 149 bytes qualify, while 50 rounds to 0 and 150 rounds to 2. Rejected files
    // get the default in their first 100 bytes, so short ones grow to 100 bytes. At 51 bytes the
    // name plus 40 blanks is read, with the missing bytes taken as blanks.
    const SizeCase& c = GetParam();
    std::string bytes = Record("English.Lng");
    bytes.resize(c.bytes, 'x');
    folder_.Write("Leng.zop", bytes);

    const LanguageTable table = StartUp();
    EXPECT_EQ(table.size(), c.remembers ? 2u : 1u);
    const std::string after = folder_.Read("Leng.zop");
    EXPECT_EQ(after.size(), c.lengthAfter);
    EXPECT_EQ(after.substr(0, 100), c.remembers ? bytes.substr(0, 100) : kDefaultRecord);
    // Past byte 100 the file is never changed, whichever way the record went.
    if (c.bytes > 100) {
        EXPECT_EQ(after.substr(100), bytes.substr(100));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ChoiceFileSizeTest,
    ::testing::Values(SizeCase{"Empty", 0, false, 100}, SizeCase{"Bytes40", 40, false, 100},
                      SizeCase{"Bytes50", 50, false, 100},
                      SizeCase{"Bytes51ShortRecordReadsAsBlanks", 51, true, 51},
                      SizeCase{"Bytes100", 100, true, 100}, SizeCase{"Bytes149", 149, true, 149},
                      SizeCase{"Bytes150KeepsItsTail", 150, false, 150},
                      SizeCase{"Bytes30000KeepsItsTail", 30000, false, 30000}),
    trelvo::test::RowName());

struct UnsafeCase {
    const char* name;
    std::string remembered;
};

class UnsafeChoiceTest : public LanguageChoiceTest,
                         public ::testing::WithParamInterface<UnsafeCase> {
protected:
    UnsafeChoiceTest() {
        // Real files where each unsafe name points, so a load would show.
        std::filesystem::create_directory(folder_.Path() / "sub");
        folder_.Write("sub/English.Lng", kEnglishBytes);
        folder_.Write("sub\\English.Lng", kEnglishBytes);  // a plain name on POSIX, still refused
        // The outside file sits beside the temporary folder and is named after it, so it is unique
        // per folder; the destructor removes it.
        outside_ =
            folder_.Path().parent_path() / (folder_.Path().filename().string() + "-outside.Lng");
        std::FILE* out = std::fopen(outside_.string().c_str(), "wb");
        std::fwrite(kEnglishBytes.data(), 1, kEnglishBytes.size(), out);
        std::fclose(out);
    }
    ~UnsafeChoiceTest() override { std::filesystem::remove(outside_); }

    // Replaces the first "{outside}", nine characters, with the outside file's name.
    std::string Expand(std::string_view pattern) const {
        std::string text(pattern);
        const std::string outsideName = outside_.filename().string();
        if (auto at = text.find("{outside}"); at != std::string::npos)
            text.replace(at, 9, outsideName);
        return text;
    }

    std::filesystem::path outside_;
};

TEST_P(UnsafeChoiceTest, NameOutsideTheFolderIsNotLoaded) {
    folder_.Write("Leng.zop", Record(Expand(GetParam().remembered)));
    // One entry means the name was refused, even though a real file stands at its target.
    EXPECT_EQ(StartUp().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeChoiceTest,
                         ::testing::Values(UnsafeCase{"ParentFolder", "../{outside}"},
                                           UnsafeCase{"SubFolder", "sub/English.Lng"},
                                           UnsafeCase{"Backslash", "sub\\English.Lng"}),
                         trelvo::test::RowName());

// An installed copy: the choice file in the user's folder, the name looked up there first.
TEST(LanguageChoiceInUserFolderTest, UserCopyWinsAndProgramFolderServesTheRest) {
    // The choice file lives in the user folder, which is listed first. English.Lng therefore comes
    // from the user copy, while Espanol.Lng, present only in the program folder, is loaded from
    // there.
    TempFolder program;
    TempFolder user;
    program.Write("English.Lng", "1:Program\r\n");
    program.Write("Espanol.Lng", "1:Archivo\r\n0:Frame Rate\r\n");
    user.Write("English.Lng", "1:User\r\n0:Rate\r\n");
    const std::vector<std::string> folders{user.Folder(), program.Folder()};

    struct Case {
        const char* remembered;
        std::string firstText;
    };
    for (const Case& c : {Case{"English.Lng", "User"}, Case{"Espanol.Lng", "Archivo"}}) {
        SaveLanguageChoice(user.Folder(), c.remembered);
        LanguageTable table = ResetLanguageTable();
        LoadLanguageChoice(user.Folder(), folders, table);
        ASSERT_EQ(table.size(), 2u) << c.remembered;
        EXPECT_EQ(TrimBlanks(table[0].Text), c.firstText) << c.remembered;
    }
    // The program folder never receives a choice file.
    EXPECT_FALSE(std::filesystem::exists(program.File("Leng.zop")));
}

}  // namespace
}  // namespace trelvo
