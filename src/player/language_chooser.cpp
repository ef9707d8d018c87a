/*
 * Lists the language files found in the language folders by their display names. The load button
 * replaces the shared language table with the chosen file and applies it to this window and to the
 * main window's texts. It then switches the toolkit's translation and saves the choice.
 */
#include "player/language_chooser.h"

#include <QListWidget>
#include <QPushButton>

#include "formats/text_rules.h"
#include "lang/language_choice.h"
#include "lang/language_folder.h"
#include "widgets/display_text.h"
#include "widgets/toolkit_translation.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr int kWindowNumber = 5;
constexpr int kMainWindowNumber = 1;
// The list shows decoded names; the file's own bytes are kept for loading and remembering.
constexpr int kNameBytesRole = Qt::UserRole;

}  // namespace

Form5::Form5(WindowContext& context, QWidget* mainWindow, LanguageTarget& mainWindowTexts)
    : ToolWindow(context, mainWindow, kWindowNumber),
      mainWindowTexts_(mainWindowTexts),
      LstLang(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Lenguaje"));
    SetFixedClientTwips(this, 3495, 1380);
    UseBackgroundPicture(this);
    LstLang->setObjectName(QStringLiteral("LstLang"));
    // Sorting is off, so the list keeps the order in which the files are listed.
    LstLang->setSortingEnabled(false);
    LstLang->setSelectionMode(QAbstractItemView::SingleSelection);
    PlaceTwips(LstLang, 0, 0, 3495, 1035);

    QPushButton* load = MakeButton(this, "Command1", BuiltInCaption(kWindowNumber, "Command1"), 120,
                                   1080, 1575, 255);
    connect(load, &QPushButton::clicked, this, &Form5::Command1_Click);
    MakeButton(this, "BtnOrig", QStringLiteral("Default"), 1800, 1080, 1575, 255)->hide();
}

void Form5::Form_Load() {
    ShowOnTop();
    ApplyOwnLanguage();
    FillLanguageList();
}

void Form5::FillLanguageList() {
    for (const std::string& name : ListLanguageFiles(context_.LanguageFolders())) {
        auto* item = new QListWidgetItem(DisplayText(name), LstLang);
        // The display name may not convert back to the file's bytes, so the bytes are kept beside
        // it for loading.
        item->setData(kNameBytesRole, QByteArray::fromStdString(name));
    }
    // No row starts selected, so the load button does nothing until a language is picked.
    LstLang->setCurrentRow(-1);
}

void Form5::Command1_Click() {
    const QList<QListWidgetItem*> selected = LstLang->selectedItems();
    if (selected.isEmpty())
        return;
    const std::string bytes = selected.front()->data(kNameBytesRole).toByteArray().toStdString();
    // The same trimmed name is used both to load the file and to remember the choice.
    const std::string_view name = TrimBlanks(bytes);

    LanguageTable& table = context_.state.Languages;
    // The table starts from a reset before the file is loaded into it.
    table = ResetLanguageTable();
    LoadLanguageNamed(context_.LanguageFolders(), name, table);
    ApplyOwnLanguage();
    // The built-in added texts go first, so any text the loaded sections give for the same control
    // replaces them.
    ApplyBuiltInAddedTexts(kMainWindowNumber, mainWindowTexts_);
    ApplyWindowTexts(table, kMainWindowNumber, mainWindowTexts_);
    ApplyLanguage(table, kMainWindowTimingSection, mainWindowTexts_);
    ApplyLanguage(table, kFollowSection, mainWindowTexts_);
    UseToolkitTranslation(LanguageLocale(table));
    ApplyLanguage(table, kEncodingSection, mainWindowTexts_);
    // The choice is saved only after it has been applied everywhere.
    SaveLanguageChoice(context_.SettingsFolder(), name);
}

}  // namespace trelvo
