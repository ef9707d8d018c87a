// Where the build knows no window system: Qt's own stay-on-top hint, set on the live window so
// that it is not re-created, and Qt's raise. How well the band holds is up to the platform.

#include "platform/window_stacking.h"

#include <QWidget>
#include <QWindow>

namespace trelvo {
namespace {

void SetStaysOnTop(QWidget* window, bool on) {
    const Qt::WindowFlags widgetFlags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    // The widget's copy only: setWindowFlags would re-parent, and so move, the window.
    window->overrideWindowFlags(widgetFlags);
    // Without a native window the flag is simply part of its creation.
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(handle->flags().setFlag(Qt::WindowStaysOnTopHint, on));
}

void ShowWithoutActivating(QWidget* window) {
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    if (!window->isVisible())
        window->show();
}

}  // namespace

void SetTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    SetStaysOnTop(window, true);
    ShowWithoutActivating(window);
    window->windowHandle()->raise();
}

void ClearTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    SetStaysOnTop(window, false);
    ShowWithoutActivating(window);
}

}  // namespace trelvo
