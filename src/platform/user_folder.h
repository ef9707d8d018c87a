#pragma once
// The user's own folder for Trelvo's settings and language files, and whether a folder can be
// written: what the system says, one file per platform.

#include <string>

namespace trelvo {

// "$XDG_CONFIG_HOME/trelvo" when xdgConfigHome is an absolute path, else "$HOME/.config/trelvo";
// empty when home is not an absolute path either. Null arguments count as unset.
std::string XdgUserFolder(const char* xdgConfigHome, const char* home);

// This platform's user folder for Trelvo (XdgUserFolder of the environment; on Windows
// "%APPDATA%\Trelvo"); empty when the environment does not tell.
std::string PlatformUserFolder();

// True when this process may create files in folder.
bool IsWritableFolder(const std::string& folder);

}  // namespace trelvo
