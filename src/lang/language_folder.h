#pragma once
// The language files of the program folder: which names are listed, which names may be loaded.

#include <string>
#include <string_view>
#include <vector>

#include "lang/language_table.h"

namespace trelvo {

// The names (without folder, as stored bytes) of the regular files in folder whose names end in
// ".Lng", compared without regard to letter case, in alphabetical order without regard to letter
// case (ASCII letters; names equal that way keep byte order), as a Windows folder lists them.
// Empty when the folder cannot be read.
std::vector<std::string> ListLanguageFiles(const std::string& folder);

// The language files of several folders, each folder's in turn: a name found in an earlier
// folder is not listed again for a later one.
std::vector<std::string> ListLanguageFiles(const std::vector<std::string>& folders);

// True when name, already trimmed, names a file directly in a folder: not empty, no '/' or '\',
// no NUL, no drive or root, and not "." or "..".
bool IsFolderFileName(std::string_view name);

// LoadLanguage of the file name (blanks trimmed) in the first of folders that holds a plain file
// of that name. A name that fails IsFolderFileName, or that no folder holds, is not loaded, so
// table keeps what it holds.
void LoadLanguageNamed(const std::vector<std::string>& folders, std::string_view name,
                       LanguageTable& table);

}  // namespace trelvo
