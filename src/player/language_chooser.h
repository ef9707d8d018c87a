#pragma once
// Form5: the language chooser
// Lists the "*.Lng" files of the program folder; loading one applies it at once to this window and
// to the main window, and remembers it in "Leng.zop".

#include "widgets/tool_window.h"

class QListWidget;

namespace trelvo {

class Form5 : public ToolWindow {
    Q_OBJECT
public:
    // mainWindowTexts receives window 1's section when a language is loaded; it must outlive
    // this window.
    Form5(WindowContext& context, QWidget* mainWindow, LanguageTarget& mainWindowTexts);
    // Puts the window on top (which shows it), applies the loaded language and fills the list.
    void Form_Load();

private:
    void FillLanguageList();
    // Loads the selected language (nothing when none is selected), applies it here and to the
    // main window, and remembers it.
    void Command1_Click();

    LanguageTarget& mainWindowTexts_;
    QListWidget* LstLang;
};

}  // namespace trelvo
