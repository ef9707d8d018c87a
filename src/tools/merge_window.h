#pragma once
// Form6: the merger window
// Joins two parts of a subtitle file into one, shifting part 2 after part 1.

#include "widgets/tool_window.h"

class QLineEdit;
class QPushButton;

namespace trelvo {

class Form6 : public ToolWindow {
    Q_OBJECT
public:
    Form6(WindowContext& context, QWidget* mainWindow);
    void Form_Load();

private:
    void BtnSearch1_Click();
    void BtnSearch2_Click();
    void BtnFusionar_Click();
    // Shows a file dialog (CD2) made for this choice alone; a chosen file's name goes into box,
    // a cancelled dialog leaves it as it was.
    void ChooseFileInto(QLineEdit* box);

    QLineEdit* Txt1File;
    QLineEdit* Txt2File;
    QPushButton* BtnFusionar;
    QString lastFolder_;  // of the last file chosen, else where the last dialog was left
};

}  // namespace trelvo
