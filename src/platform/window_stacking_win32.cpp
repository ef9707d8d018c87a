// Win32: the band is the HWND_TOPMOST z-order. SetWindowPos with SWP_NOACTIVATE changes the
// order of the live window only; QWidget::setWindowFlag would destroy and re-create it.

#include "platform/window_stacking.h"

#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace trelvo {
namespace {

void KeepWidgetFlagsInStep(QWidget* window, bool on) {
    const Qt::WindowFlags widgetFlags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    // The widget's copy only: setWindowFlags would re-parent, and so move, the window.
    window->overrideWindowFlags(widgetFlags);
    // Without a native window the flag is simply part of its creation.
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(handle->flags().setFlag(Qt::WindowStaysOnTopHint, on));
}

void PlaceInOrder(QWidget* window, HWND after) {
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    if (!window->isVisible())
        window->show();
    const auto hwnd = reinterpret_cast<HWND>(window->windowHandle()->winId());
    SetWindowPos(hwnd, after, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace

void SetTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    KeepWidgetFlagsInStep(window, true);
    PlaceInOrder(window, HWND_TOPMOST);
}

void ClearTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    KeepWidgetFlagsInStep(window, false);
    PlaceInOrder(window, HWND_NOTOPMOST);
}

}  // namespace trelvo
