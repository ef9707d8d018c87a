#include <windows.h>

#include "platform/executable_folder.h"
#include "platform/wide_names_win32.h"

namespace trelvo {

std::string ExecutableFolder() {
    // The wide name, so that a folder under a non-Latin user name keeps every character.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut: try again with room to spare
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return {};
    // "C:\trelvo.exe" keeps its separator, so the folder stays the drive's root.
    return ProgramName(path.substr(0, separator == 2 && path[1] == L':' ? 3 : separator));
}

}  // namespace trelvo
