/*
 * Hands out Qt's own Xlib display, only under the xcb plugin, through Qt's X11 native interface.
 */
#include "platform/qt_display_x11.h"

#include <QGuiApplication>

namespace trelvo {

Display* QtX11Display() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace trelvo
