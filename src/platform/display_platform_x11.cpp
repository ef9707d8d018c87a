#include <cstdlib>

#include "platform/display_platform.h"

namespace trelvo {
namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

void PreferX11DisplayPlatform() {
    const std::string platform =
        PreferredDisplayPlatform(Variable("QT_QPA_PLATFORM"), Variable("WAYLAND_DISPLAY"),
                                 Variable("XDG_SESSION_TYPE"), Variable("DISPLAY"));
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

}  // namespace trelvo
