#pragma once
// Where the settings files live: the program folder of a portable copy or a build, else the
// user's own folder for Trelvo, which then also holds the user's own language files.

#include <optional>
#include <string>
#include <string_view>

namespace trelvo {

// A file of this name in the program folder marks an installed copy: its settings always go to
// the user's folder, even for a user (root) who could write the program folder.
inline constexpr std::string_view kInstalledCopyMarker = "installed-copy";

// The user folder to keep the settings in, created when missing, or empty when they stay in the
// program folder: that is when programFolder is known, writable and holds no installed-copy
// marker. userFolder is the platform's user folder (PlatformUserFolder in the program).
// nullopt when the settings need the user folder and userFolder is empty (no HOME, say): they
// then stay in memory, and nothing is written under the program folder.
std::optional<std::string> ChooseUserFolder(const std::string& programFolder,
                                            const std::string& userFolder);

}  // namespace trelvo
