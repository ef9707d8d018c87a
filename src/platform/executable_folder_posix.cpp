#include "platform/executable_folder.h"

#include <unistd.h>

namespace trelvo {

std::string ExecutableFolder() {
    // The kernel's link to the executable: already resolved, and the name's bytes as stored.
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0)
            return {};
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            break;
        }
        path.resize(path.size() * 2);  // possibly cut: try again with room to spare
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace trelvo
