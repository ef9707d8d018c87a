#include "platform/display_platform.h"

namespace trelvo {

std::string PreferredDisplayPlatform(std::string_view qpaPlatform, std::string_view waylandDisplay,
                                     std::string_view sessionType, std::string_view x11Display) {
    const bool wayland = !waylandDisplay.empty() || sessionType == "wayland";
    if (!qpaPlatform.empty() || !wayland || x11Display.empty())
        return {};
    return "xcb";
}

}  // namespace trelvo
