#include <io.h>

#include <cstdlib>

#include "platform/user_folder.h"

namespace trelvo {

std::string PlatformUserFolder() {
    const char* appData = std::getenv("APPDATA");
    return appData && appData[0] ? std::string(appData) + "\\Trelvo" : std::string();
}

bool IsWritableFolder(const std::string& folder) {
    constexpr int kWriteAccess = 2;
    return _access(folder.c_str(), kWriteAccess) == 0;
}

}  // namespace trelvo
