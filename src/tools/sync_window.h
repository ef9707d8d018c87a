#pragma once
// The synchronizer window: re-times a subtitle file from one frame rate to another with a
// delay, and estimates a file's frame rate from the film's duration.

#include <functional>
#include <string>

#include "shell/tool_window.h"

namespace trelvo {

class Form4 : public ToolWindow {
    Q_OBJECT
public:
    // fileBoxText reads the main window's file box (the file to re-time) when asked.
    Form4(WindowContext& context, QWidget* mainWindow, std::function<std::string()> fileBoxText);
    void Form_Load();
};

}  // namespace trelvo
