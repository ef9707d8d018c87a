// Language files as translators' editors save them: legacy code pages, UTF-16, a UTF-8 mark.
// Each is read into UTF-8 entries holding the text the translator wrote.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoded_text.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"
#include "lang/language_file.h"
#include "language_texts.h"
#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::Encoded;
using test::ScopedLocale;
using test::TempFolder;

struct EncodingCase {
    const char* name;
    std::string text;        // UTF-8, as the translator wrote it
    std::string fileBytes;   // as the editor saved it
    const char* userLocale;  // LC_ALL while reading
};

class LanguageFileEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(LanguageFileEncodingTest, EntriesHoldTheTranslatorsText) {
    const EncodingCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Write("Language.Lng", c.fileBytes);
    LanguageTable table = ResetLanguageTable();
    {
        const ScopedLocale locale(c.userLocale);
        LoadLanguage(path, table);
    }
    const std::vector<std::string> lines = SplitTextLines(c.text);
    ASSERT_EQ(table.size(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t colon = lines[k].find(':');
        EXPECT_EQ(TrimBlanks(table[k].Code), lines[k].substr(0, colon)) << "line " << k + 1;
        EXPECT_EQ(TrimBlanks(table[k].Text), lines[k].substr(colon + 1)) << "line " << k + 1;
    }
}

// Short files give a detector too little to go on: the user's code page decides.
const std::string kShortPolish = "1:Plik\r\n6:Połącz\r\n";
const std::string kShortRussian = "1:Файл\r\n5:Загрузить\r\n";
const std::string kShortSpanish = "1:Año\r\n5:Cargar\r\n";
const std::string kHebrew = "1:קובץ\r\n5:טען\r\n6:מזג\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, LanguageFileEncodingTest,
    ::testing::Values(
        // The locale names another code page, so only the detector reads these right.
        EncodingCase{"PolishCp1250Detected", test::kPolishLanguage,
                     Encoded(test::kPolishLanguage, "CP1250"), "ru_RU.UTF-8"},
        EncodingCase{"RussianCp1251Detected", test::kRussianLanguage,
                     Encoded(test::kRussianLanguage, "CP1251"), "pl_PL.UTF-8"},
        EncodingCase{"ChineseGb18030Detected", test::kChineseLanguage,
                     Encoded(test::kChineseLanguage, "GB18030"), "ru_RU.UTF-8"},
        EncodingCase{"ShortPolishInTheUsersCodePage", kShortPolish, Encoded(kShortPolish, "CP1250"),
                     "pl_PL.UTF-8"},
        EncodingCase{"ShortRussianInTheUsersCodePage", kShortRussian,
                     Encoded(kShortRussian, "CP1251"), "ru_RU"},
        EncodingCase{"ShortWithoutAUsersCodePageIsWindows1252", kShortSpanish,
                     Encoded(kShortSpanish, "CP1252"), "C"},
        EncodingCase{"Utf16LittleEndianWithMark", test::kRussianLanguage,
                     "\xFF\xFE" + Encoded(test::kRussianLanguage, "UTF-16LE"), "pl_PL.UTF-8"},
        EncodingCase{"Utf16BigEndianWithMark", kHebrew, "\xFE\xFF" + Encoded(kHebrew, "UTF-16BE"),
                     "C"},
        EncodingCase{"Utf8WithMarkKeepsTheFirstCode", test::kPolishLanguage,
                     "\xEF\xBB\xBF" + test::kPolishLanguage, "ru_RU.UTF-8"},
        EncodingCase{"Utf8WithoutMark", kShortRussian, kShortRussian, "pl_PL.UTF-8"}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
