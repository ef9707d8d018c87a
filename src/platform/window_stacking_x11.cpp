// X11: the band is _NET_WM_STATE_ABOVE, which the window manager honours. Changing the hint
// through the QWindow updates the live window; QWidget::setWindowFlag would destroy and
// re-create it (flicker, a new id, and the new window takes the focus).

#include "platform/window_stacking.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

namespace trelvo {
namespace {

Display* QtX11Display() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

void SetStaysOnTop(QWidget* window, bool on) {
    const Qt::WindowFlags widgetFlags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    // The widget's copy only: setWindowFlags would re-parent, and so move, the window.
    window->overrideWindowFlags(widgetFlags);
    // Without a native window the flag is simply part of its creation.
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(handle->flags().setFlag(Qt::WindowStaysOnTopHint, on));
}

void ShowWithoutActivating(QWidget* window) {
    // A zero user time on mapping tells the window manager not to give it the focus. Qt copies
    // the attribute into that window property only when it creates the native window.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    if (QWindow* handle = window->windowHandle())
        handle->setProperty("_q_showWithoutActivating", true);
    if (!window->isVisible())
        window->show();
}

void RaiseWithoutActivating(QWidget* window) {
    if (Display* display = QtX11Display()) {
        // QWindow::raise was seen to be ignored once right after another window was activated.
        XRaiseWindow(display, static_cast<Window>(window->windowHandle()->winId()));
        XFlush(display);
    } else {
        window->windowHandle()->raise();
    }
}

}  // namespace

void SetTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    SetStaysOnTop(window, true);
    ShowWithoutActivating(window);
    RaiseWithoutActivating(window);
}

void ClearTopmost(QWidget* window) {
    if (window == nullptr)
        return;
    SetStaysOnTop(window, false);
    ShowWithoutActivating(window);
}

}  // namespace trelvo
