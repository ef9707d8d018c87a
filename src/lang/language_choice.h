#pragma once
// The remembered language: "Leng.zop" in the program folder holds the chosen file's name,
// padded with spaces to 100 bytes.

#include <string>
#include <string_view>

#include "lang/language_table.h"

namespace trelvo {

// Loads the remembered language into table. Without "Leng.zop" (or with one that cannot hold a
// single record) it writes "Espanol.Lng" as the choice first. A name that is not a plain file
// name in the program folder (a path separator or "..") is not loaded: the table is reset to
// one empty entry.
void LoadLanguageChoice(const std::string& programFolder, LanguageTable& table);

// Remembers name (cut or padded with spaces to 100 bytes) in "Leng.zop", replacing it.
void SaveLanguageChoice(const std::string& programFolder, std::string_view name);

}  // namespace trelvo
