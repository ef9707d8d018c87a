#pragma once
// The window system the program asks Qt for. The system-wide X key and the bar's always-on-top
// stacking need X11, so the program runs on X11 whenever an X server answers, also in a Wayland
// session (XWayland) whose QT_QPA_PLATFORM asks other programs for Wayland.

#include <iosfwd>
#include <string>
#include <string_view>

namespace trelvo {

struct DisplayChoice {
    enum class Notice {
        Silent,
        NoX11,     // Wayland without XWayland: runs, but without the desktop-wide keys
        NoDisplay  // nothing to show a window on: the program cannot run
    };
    std::string platform;  // what QT_QPA_PLATFORM becomes; empty: left as it is
    Notice notice = Notice::Silent;
};

// qpaPlatform is QT_QPA_PLATFORM. A window-system choice (none, xcb, wayland or a list of them)
// becomes "xcb" when xReachable; a headless platform the user named (offscreen, minimal, vnc...)
// stands, with no notice. waylandDisplay: WAYLAND_DISPLAY is set.
DisplayChoice ChooseDisplayPlatform(std::string_view qpaPlatform, bool waylandDisplay,
                                    bool xReachable);

// The one line written to standard error for a notice (empty for Silent).
std::string_view DisplayNoticeText(DisplayChoice::Notice notice);

// Applies ChooseDisplayPlatform to the environment (one file per platform; on Windows Qt's own
// choice stands) and writes its notice to err. False when the program cannot run. Call before
// the application object is made.
bool PrepareDisplayPlatform(std::ostream& err);

}  // namespace trelvo
