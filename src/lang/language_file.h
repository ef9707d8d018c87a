#pragma once
// Reading a language file: one entry per line, "code:text".

#include <string>

#include "lang/language_table.h"

namespace trelvo {

// Resets table to one empty entry, then appends one entry per line of the file at path. The
// first ':' splits a line; code and text are trimmed of spaces (only), then cut or padded with
// spaces to 3 and 100 characters. A line without ':' becomes an entry with empty code and text
// so later lines keep their positions. Reading stops after 32,767 entries. A missing, unreadable
// or empty file leaves the table as it was before the call (not reset).
void LoadLanguage(const std::string& path, LanguageTable& table);

}  // namespace trelvo
