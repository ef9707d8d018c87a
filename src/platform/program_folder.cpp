/*
 * Joins a folder and a file name with PathSep, refusing an empty folder.
 */
#include "platform/program_folder.h"

namespace trelvo {

std::string ProgramFilePath(std::string_view folder, std::string_view name) {
    if (folder.empty())
        return {};
    std::string path(folder);
    path += PathSep(folder);
    path += name;
    return path;
}

}  // namespace trelvo
