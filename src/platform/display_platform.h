#pragma once
// The window system the program asks Qt for. The system-wide X key and the bar's always-on-top
// stacking need X11, so under Wayland the program runs on XWayland when the session offers it.

#include <string>
#include <string_view>

namespace trelvo {

// "xcb" when the session is Wayland (waylandDisplay set, or sessionType "wayland") and an X
// display is there too; empty otherwise, leaving Qt's own choice. A platform the user named
// (qpaPlatform, the QT_QPA_PLATFORM variable) is never overridden.
std::string PreferredDisplayPlatform(std::string_view qpaPlatform, std::string_view waylandDisplay,
                                     std::string_view sessionType, std::string_view x11Display);

// Sets QT_QPA_PLATFORM to PreferredDisplayPlatform of the environment, when that is not empty.
// Call before the application object is made. display_platform_x11.cpp does it; elsewhere
// display_platform_null.cpp leaves Qt's choice.
void PreferX11DisplayPlatform();

}  // namespace trelvo
