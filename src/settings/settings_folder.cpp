#include "settings/settings_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/program_folder.h"
#include "platform/user_folder.h"

namespace trelvo {

std::string ChooseUserFolder(const std::string& programFolder, const std::string& userFolder) {
    std::error_code error;
    const bool installed =
        !programFolder.empty() &&
        std::filesystem::exists(ProgramFilePath(programFolder, kInstalledCopyMarker), error);
    if (!programFolder.empty() && !installed && IsWritableFolder(programFolder))
        return {};
    if (!userFolder.empty())
        std::filesystem::create_directories(userFolder, error);
    return userFolder;
}

}  // namespace trelvo
