#include "platform/window_stacking.h"

#include <QWidget>
#include <QWindow>

namespace trelvo {
namespace {

// Changing the hint through the QWindow updates the live window; QWidget::setWindowFlag would
// destroy and re-create it (flicker, a new id, and the new window takes the focus).
void SetStaysOnTopHint(QWidget* window, bool on) {
    const Qt::WindowFlags widgetFlags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    // The widget's copy only: setWindowFlags would re-parent, and so move, the window.
    window->overrideWindowFlags(widgetFlags);
    // Without a native window the flag is simply part of its creation.
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(handle->flags().setFlag(Qt::WindowStaysOnTopHint, on));
}

void ShowWithoutActivating(QWidget* window) {
    // On X11 a zero user time on mapping tells the window manager not to give it the focus. Qt
    // copies the attribute into that window property only when it creates the native window,
    // hence the property on a live one; other window systems ignore it.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    if (QWindow* handle = window->windowHandle())
        handle->setProperty("_q_showWithoutActivating", true);
    if (!window->isVisible())
        window->show();
}

void Stack(QWidget* window, bool on) {
    if (window == nullptr)
        return;
    SetStaysOnTopHint(window, on);
    ShowWithoutActivating(window);
    PlaceInStackingBand(window, on);
}

}  // namespace

void SetTopmost(QWidget* window) { Stack(window, true); }

void ClearTopmost(QWidget* window) { Stack(window, false); }

}  // namespace trelvo
