// The toolkit's own texts (OK, Cancel, the file and font dialogs) follow the chosen language file's
// locale line.

#include <QCoreApplication>
#include <QFile>

#include "lang/language_choice.h"
#include "param_names.h"
#include "player/main_window.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

struct LocaleRow {
    std::string name;
    const char* file;
    const char* cancel;  // what Qt's Cancel button then says
};

class ToolkitTranslationTest : public test::ProgramFolderUiTest,
                               public ::testing::WithParamInterface<LocaleRow> {};

TEST_P(ToolkitTranslationTest, TheChosenLanguageFileNamesTheToolkitsLanguage) {
    const LocaleRow& row = GetParam();
    QFile::copy(QStringLiteral(TRELVO_PROGRAM_FOLDER "/") + QLatin1String(row.file),
                QString::fromStdString(FilePath(row.file)));
    SaveLanguageChoice(context_.programFolder, row.file);
    Form1 form(context_, state_);
    form.Form_Load();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String(row.cancel));
}

INSTANTIATE_TEST_SUITE_P(Files, ToolkitTranslationTest,
                         ::testing::Values(LocaleRow{"Spanish", "Espanol.Lng", "Cancelar"},
                                           LocaleRow{"English", "English.Lng", "Cancel"}),
                         test::RowName());

}  // namespace
}  // namespace trelvo
