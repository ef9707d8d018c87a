/*
 * Reads the POSIX environment for the user folder and asks access() whether it is writable.
 */
#include <unistd.h>

#include <cstdlib>

#include "platform/user_folder.h"

namespace trelvo {

std::string PlatformUserFolder() {
    return XdgUserFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

bool IsWritableFolder(const std::string& folder) {
    // Creating a file in a folder needs search permission as well as write permission.
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace trelvo
