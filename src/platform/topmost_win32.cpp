/*
 * Moves a native Win32 window into or out of the always-on-top band.
 */
#include "platform/topmost_win32.h"

namespace trelvo {

bool PlaceInTopmostBand(HWND window, bool on) {
    return SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW) != 0;
}

}  // namespace trelvo
