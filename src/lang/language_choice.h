#pragma once
// The remembered language: "Leng.zop" in the settings folder holds the chosen file's name,
// padded with spaces to one 100-byte record.

#include <string>
#include <string_view>
#include <vector>

#include "lang/language_table.h"

namespace trelvo {

// Loads the remembered language into table (called right after table was reset). The choice
// file holds a record when it is 51 to 149 bytes long (bytes missing from a short record read
// as blanks). Otherwise, a missing or empty file included, "Espanol.Lng" is written as the
// record (the bytes after it kept: nothing shortens the file), and nothing is loaded. The
// remembered name is looked up in languageFolders in turn (LoadLanguageNamed); a name that is not a
// plain file name (a path separator or "..") is not loaded. A choice file that cannot be opened
// leaves table alone.
void LoadLanguageChoice(const std::string& settingsFolder,
                        const std::vector<std::string>& languageFolders, LanguageTable& table);

// Remembers name, trimmed of blanks and cut or padded with spaces to 100 bytes, as record 1 of
// "Leng.zop" (created when missing; bytes after the record are left alone).
void SaveLanguageChoice(const std::string& settingsFolder, std::string_view name);

}  // namespace trelvo
