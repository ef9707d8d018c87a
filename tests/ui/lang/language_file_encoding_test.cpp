// Language files saved in legacy code pages and UTF-16 show their captions on the main window
// as the translator wrote them.

#include <memory>

#include "encoded_text.h"
#include "formats/text_lines.h"
#include "lang/language_choice.h"
#include "language_texts.h"
#include "param_names.h"
#include "player/main_window.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::Encoded;
using test::ProgramFolderUiTest;
using test::ShownText;

struct SavedLanguage {
    const char* name;
    std::string text;  // UTF-8
    std::string fileBytes;
};

class LanguageFileEncodingOnWindowTest : public ProgramFolderUiTest,
                                         public ::testing::WithParamInterface<SavedLanguage> {};

TEST_P(LanguageFileEncodingOnWindowTest, MainWindowShowsTheTranslatedCaptions) {
    const SavedLanguage& c = GetParam();
    // No code page of the user's to fall back on: what is read right is read from the file.
    const test::ScopedLocale locale("C");
    WriteFile("Translated.Lng", c.fileBytes);
    SaveLanguageChoice(context_.programFolder, "Translated.Lng");
    auto main = std::make_unique<Form1>(context_, state_);
    main->Form_Load();

    const std::vector<std::string> lines = SplitTextLines(c.text);
    std::size_t k = 0;
    for (const ControlText& row : ControlTexts(1)) {
        const std::string& line = lines.at(k++);
        EXPECT_EQ(ShownText(*main, row.control, row.property).toStdString(),
                  line.substr(line.find(':') + 1))
            << row.control;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LanguageFileEncodingOnWindowTest,
    ::testing::Values(SavedLanguage{"PolishWindows1250", test::kPolishLanguage,
                                    Encoded(test::kPolishLanguage, "CP1250")},
                      SavedLanguage{"RussianWindows1251", test::kRussianLanguage,
                                    Encoded(test::kRussianLanguage, "CP1251")},
                      SavedLanguage{"ChineseGb18030", test::kChineseLanguage,
                                    Encoded(test::kChineseLanguage, "GB18030")},
                      SavedLanguage{"RussianUtf16", test::kRussianLanguage,
                                    "\xFF\xFE" + Encoded(test::kRussianLanguage, "UTF-16LE")}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
