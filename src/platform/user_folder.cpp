#include "platform/user_folder.h"

namespace trelvo {
namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string XdgUserFolder(const char* xdgConfigHome, const char* home) {
    // The base directory rules ignore a relative XDG_CONFIG_HOME.
    if (IsAbsolute(xdgConfigHome))
        return std::string(xdgConfigHome) + "/trelvo";
    if (IsAbsolute(home))
        return std::string(home) + "/.config/trelvo";
    return {};
}

}  // namespace trelvo
