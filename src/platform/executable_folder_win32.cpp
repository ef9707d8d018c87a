#include "platform/executable_folder.h"

#include <windows.h>

namespace trelvo {

std::string ExecutableFolder() {
    // Narrow (ANSI code page) names, as the program's files are opened with narrow names.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut: try again with room to spare
    }
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return {};
    // "C:\trelvo.exe" keeps its separator, so the folder stays the drive's root.
    return path.substr(0, separator == 2 && path[1] == ':' ? 3 : separator);
}

}  // namespace trelvo
