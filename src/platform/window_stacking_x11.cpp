// X11: the band is _NET_WM_STATE_ABOVE, which the window manager honours; Qt's stay-on-top hint
// (window_stacking.cpp) sets it. Raising is done here.

#include <QWidget>
#include <QWindow>

#include "platform/qt_display_x11.h"
#include "platform/window_stacking.h"

#include <X11/Xlib.h>

namespace trelvo {

void PlaceInStackingBand(QWidget* window, bool on) {
    if (!on)
        return;
    if (Display* display = QtX11Display()) {
        // QWindow::raise was seen to be ignored once right after another window was activated.
        XRaiseWindow(display, static_cast<Window>(window->windowHandle()->winId()));
        XFlush(display);
    } else {
        window->windowHandle()->raise();
    }
}

}  // namespace trelvo
