/*
 * Decides where settings are stored. An empty string means the program folder, chosen only when
 * that folder is named, writable and carries no installed-copy marker. Otherwise the user folder
 * is used and created first. When there is no user folder, the result is nullopt.
 */
#include "settings/settings_folder.h"

#include "platform/file_names.h"
#include "platform/program_folder.h"
#include "platform/user_folder.h"

namespace trelvo {

std::optional<std::string> ChooseUserFolder(const std::string& programFolder,
                                            const std::string& userFolder) {
    const bool installed = PathExists(ProgramFilePath(programFolder, kInstalledCopyMarker));
    if (!programFolder.empty() && !installed && IsWritableFolder(programFolder))
        return std::string();
    if (userFolder.empty())
        return std::nullopt;
    MakeFolders(userFolder);
    return userFolder;
}

}  // namespace trelvo
