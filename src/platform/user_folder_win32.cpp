#include <io.h>
#include <windows.h>

#include "platform/user_folder.h"
#include "platform/wide_names_win32.h"

namespace trelvo {

std::string PlatformUserFolder() {
    // The wide value: the narrow one turns a non-Latin user name into "?".
    const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (size <= 1)
        return {};
    std::wstring appData(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData.data(), size);
    if (length == 0 || length >= size)
        return {};
    appData.resize(length);
    return ProgramName(appData) + "\\Trelvo";
}

bool IsWritableFolder(const std::string& folder) {
    constexpr int kWriteAccess = 2;
    return _waccess(WideName(folder).c_str(), kWriteAccess) == 0;
}

}  // namespace trelvo
