#pragma once
// Base of the four tool windows (keys help, synchronizer, language chooser, merger): a fixed
// top-level window, created afresh each time and destroyed on close; Escape closes it. Closing
// it, whichever way, enables the main window again and clears DialogOpen.

#include <QWidget>

#include "widgets/widget_texts.h"
#include "widgets/window_context.h"

namespace trelvo {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // mainWindow may be null (tests, the command line); it is enabled again on close.
    ToolWindow(WindowContext& context, QWidget* mainWindow, int windowNumber);

protected:
    // The opening every tool window shares: centred, in the always-on-top band, and given the
    // focus, since the user has just asked for it.
    void ShowOnTop();
    // While a long piece of work yields to events, the window must not be closed under it.
    void SetWorking(bool working) { working_ = working; }
    bool IsWorking() const { return working_; }
    // Puts this window's sections of the loaded language on its controls, the built-in texts of
    // its added section first.
    void ApplyOwnLanguage();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    WindowContext& context_;
    QWidget* mainWindow_;
    WidgetTexts texts_;

private:
    int windowNumber_;
    bool working_ = false;
};

}  // namespace trelvo
