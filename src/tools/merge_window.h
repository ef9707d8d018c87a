#pragma once
// The merger window: joins two parts of a subtitle file into one, shifting part 2 after part 1.

#include "shell/tool_window.h"

namespace trelvo {

class Form6 : public ToolWindow {
    Q_OBJECT
public:
    Form6(WindowContext& context, QWidget* mainWindow);
    void Form_Load();
};

}  // namespace trelvo
