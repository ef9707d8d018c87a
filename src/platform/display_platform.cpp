/*
 * Picks the window system Qt is asked for from QT_QPA_PLATFORM, whether WAYLAND_DISPLAY is set and
 * whether an X server answers, and gives the line written for each notice.
 */
#include "platform/display_platform.h"

namespace trelvo {
namespace {

// An empty value, or any name containing "xcb" or "wayland", counts as a window-system choice:
// "wayland;xcb" does, "offscreen" does not.
bool IsWindowSystemChoice(std::string_view qpaPlatform) {
    return qpaPlatform.empty() || qpaPlatform.find("xcb") != std::string_view::npos ||
           qpaPlatform.find("wayland") != std::string_view::npos;
}

}  // namespace

DisplayChoice ChooseDisplayPlatform(std::string_view qpaPlatform, bool waylandDisplay,
                                    bool xReachable) {
    if (!IsWindowSystemChoice(qpaPlatform))
        return {};
    // X is tried before Wayland, so a Wayland session with XWayland still runs on X11.
    if (xReachable)
        return {.platform = "xcb", .notice = DisplayChoice::Notice::Silent};
    if (waylandDisplay)
        return {.platform = "wayland", .notice = DisplayChoice::Notice::NoX11};
    // The empty platform leaves QT_QPA_PLATFORM untouched.
    return {.platform = {}, .notice = DisplayChoice::Notice::NoDisplay};
}

std::string_view DisplayNoticeText(DisplayChoice::Notice notice) {
    switch (notice) {
        case DisplayChoice::Notice::Silent:
            return {};
        case DisplayChoice::Notice::NoX11:
            return "trelvo: no X server (XWayland) in this Wayland session: start playback with "
                   "the "
                   "button; the X, T and keypad keys do nothing and other windows may cover the "
                   "bar";
        case DisplayChoice::Notice::NoDisplay:
            return "trelvo: no display: DISPLAY names no X server that answers and WAYLAND_DISPLAY "
                   "is not set";
    }
    return {};
}

}  // namespace trelvo
