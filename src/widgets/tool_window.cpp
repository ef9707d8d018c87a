#include "widgets/tool_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QWindow>

#include "platform/window_stacking.h"
#include "widgets/program_font.h"
#include "widgets/window_layout.h"

namespace trelvo {

ToolWindow::ToolWindow(WindowContext& context, QWidget* mainWindow, int windowNumber)
    : QWidget(
          nullptr,  // not a child of the main window, which is disabled while this is open
          // A dialog type: on X11 only these carry their owner (WM_TRANSIENT_FOR) to the window
          // manager. It stays modeless.
          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      mainWindow_(mainWindow),
      texts_(this),
      windowNumber_(windowNumber) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/trelvo/icon.png")));
    UseProgramFont(this);
}

void ToolWindow::ShowOnTop() {
    // Owned by the main window, so the window manager keeps it above the main window even when
    // the user clicks that disabled window. A QWidget parent would disable it along with it.
    if (mainWindow_ && mainWindow_->windowHandle()) {
        create();
        windowHandle()->setTransientParent(mainWindow_->windowHandle());
    }
    CenterOnScreen(this);
    SetTopmost(this);
    activateWindow();
}

void ToolWindow::ApplyOwnLanguage() {
    const auto number = static_cast<std::uint8_t>(windowNumber_);
    ApplyBuiltInAddedTexts(number, texts_);
    ApplyWindowTexts(context_.state.Languages, number, texts_);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    // As any dialog: Escape closes it (a control that uses Escape, as an open list, takes it
    // first).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    if (working_) {
        event->ignore();
        return;
    }
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    context_.state.DialogOpen = false;
    event->accept();
}

}  // namespace trelvo
