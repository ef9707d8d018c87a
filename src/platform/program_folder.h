#pragma once
// Paths in the program folder (the folder of the executable): folder + PathSep(folder) + name.

#include <string>
#include <string_view>

namespace trelvo {

// The separator to put between folder and a file name: empty when folder already ends with
// this platform's separator ("\" on Windows, "/" elsewhere), the separator otherwise.
// An empty folder gives the separator, so a name never silently becomes relative.
std::string PathSep(std::string_view folder);

// folder + PathSep(folder) + name. Empty when folder is empty (a folder that could not be found),
// so that no file is ever read or written at the file-system root in its place.
std::string ProgramFilePath(std::string_view folder, std::string_view name);

}  // namespace trelvo
