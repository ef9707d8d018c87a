#pragma once
// X11 only: the X display Qt's own windows live on, for the seams that talk to the X server
// beside Qt. Xlib's header is left to the files that use the display: its macros clash with Qt's.

// Xlib's own declaration of the type, repeated.
typedef struct _XDisplay Display;  // NOLINT(bugprone-reserved-identifier)

namespace trelvo {

// Qt's Xlib connection, or null when Qt runs on another platform plugin (offscreen, Wayland).
Display* QtX11Display();

}  // namespace trelvo
