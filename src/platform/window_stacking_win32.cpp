// Win32: the band is the HWND_TOPMOST z-order. SetWindowPos with SWP_NOACTIVATE changes the
// order of the live window only.

#include <QWidget>
#include <QWindow>

#include "platform/topmost_win32.h"
#include "platform/window_stacking.h"

namespace trelvo {

void PlaceInStackingBand(QWidget* window, bool on) {
    PlaceInTopmostBand(reinterpret_cast<HWND>(window->windowHandle()->winId()), on);
}

}  // namespace trelvo
