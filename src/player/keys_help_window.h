#pragma once
// Form3: the keys help window
// Lists the main window's keyboard shortcuts and the program version. Closing it enables the main
// window again and clears DialogOpen.

#include "widgets/tool_window.h"

namespace trelvo {

class Form3 : public ToolWindow {
    Q_OBJECT
public:
    // mainWindow may be null; it is enabled again when this window closes.
    Form3(WindowContext& context, QWidget* mainWindow);
    // Puts the window on top (which shows it) and applies the loaded language.
    void Form_Load();
};

}  // namespace trelvo
