// Win32: the band is the HWND_TOPMOST z-order. SetWindowPos with SWP_NOACTIVATE changes the
// order of the live window only; QWidget::setWindowFlag would destroy and re-create it.

#include "platform/window_stacking.h"

#include <QWidget>
#include <QWindow>

#include "platform/topmost_win32.h"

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

void PlaceInOrder(QWidget* window, bool on) {
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    if (!window->isVisible())
        window->show();
    PlaceInTopmostBand(reinterpret_cast<HWND>(window->windowHandle()->winId()), on);
}

}  // namespace

void SetTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    KeepWidgetFlagsInStep(window, true);
    PlaceInOrder(window, true);
}

void ClearTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    KeepWidgetFlagsInStep(window, false);
    PlaceInOrder(window, false);
}

}  // namespace trelvo
