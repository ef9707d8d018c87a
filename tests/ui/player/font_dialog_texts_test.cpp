// The font dialog speaks the chosen language: its title, labels and check boxes come from the
// language file's font dialog section, the built-in texts where there is none; each label names
// its box.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>

#include "find_control.h"
#include "lang/language_choice.h"
#include "main_window_fixture.h"
#include "modal_dialog.h"
#include "param_names.h"
#include "player/font_dialog.h"

namespace trelvo::test {
namespace {

struct TextsRow {
    const char* name;
    const char* language;        // a shipped language file, or empty for the built-in texts
    std::vector<QString> shown;  // title, face label, size label, bold, italic
};

class FontDialogTextsTest : public MainWindowTest,
                            public ::testing::WithParamInterface<TextsRow> {};

TEST_P(FontDialogTextsTest, ShowsTheLanguagesTexts) {
    if (*GetParam().language != '\0') {
        QFile::copy(
            QStringLiteral(TRELVO_PROGRAM_FOLDER "/") + QString::fromLatin1(GetParam().language),
            QString::fromStdString(FilePath(GetParam().language)));
        SaveLanguageChoice(context_.programFolder, GetParam().language);
        LoadLanguageChoice(context_.programFolder, {context_.programFolder}, state_.Languages);
    }
    std::vector<QString> shown;
    bool labelsNameTheBoxes = false;
    auto driver = WhenModalShows<FontDialog>([&](FontDialog* dialog) {
        auto* face = test::Find<QLabel>(*dialog, "LblFace");
        auto* size = test::Find<QLabel>(*dialog, "LblSize");
        shown = {dialog->windowTitle(), face->text(), size->text(),
                 test::Find<QCheckBox>(*dialog, "ChkBold")->text(),
                 test::Find<QCheckBox>(*dialog, "ChkItalic")->text()};
        labelsNameTheBoxes = face->buddy() == test::Find<QComboBox>(*dialog, "CmbFace") &&
                             size->buddy() == test::Find<QComboBox>(*dialog, "CmbSize");
        dialog->reject();
    });
    form_->ImgFont_Click();

    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_TRUE(labelsNameTheBoxes);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FontDialogTextsTest,
    ::testing::Values(
        TextsRow{"built_in", "", {"Fuente", "Fuente:", "Tamano:", "Negrita", "Cursiva"}},
        TextsRow{"english", "English.Lng", {"Font", "Font:", "Size:", "Bold", "Italic"}}),
    RowName());

}  // namespace
}  // namespace trelvo::test
