#pragma once
// Win32 only: the always-on-top band (the HWND_TOPMOST z-order) of a native window, without
// Qt, so that it can be tested on a plain Win32 window.

#include <windows.h>

namespace trelvo {

// Puts window into the band (on) or takes it out, showing it when hidden. Its position, size
// and the keyboard focus are left as they are (SWP_NOACTIVATE); repeating a call is harmless.
// False when Windows refuses (a handle that names no window).
// Wine sets and clears the WS_EX_TOPMOST style as Windows does, but cannot judge activation:
// its window manager may focus a window that is shown.
bool PlaceInTopmostBand(HWND window, bool on);

}  // namespace trelvo
