#pragma once
// Form4: the synchronizer window
// Re-times a subtitle file from one frame rate to another with a delay, and estimates a file's
// frame rate from the film's duration.

#include <functional>
#include <string>

#include "widgets/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace trelvo {

class Form4 : public ToolWindow {
    Q_OBJECT
public:
    // fileBoxText reads the main window's file box (the file to re-time) when asked.
    Form4(WindowContext& context, QWidget* mainWindow, std::function<std::string()> fileBoxText);
    void Form_Load();

private:
    void BtnSinc_Click();
    void BtnEstim_Click();
    void Resync(const std::string& inputPath);
    std::string InputPath() const;
    // Whether the file to re-time is in a format timed in milliseconds (SubRip, say).
    bool InputTimedInMilliseconds() const;

    std::function<std::string()> fileBoxText_;

    QComboBox* CmbOrigFR;
    QComboBox* CmbDestFR;
    QLineEdit* TxtDelay;
    QLineEdit* TxtEstimeT;
    QPushButton* BtnSinc;
    QPushButton* BtnEstim;
    QLabel* LblRate;
};

}  // namespace trelvo
