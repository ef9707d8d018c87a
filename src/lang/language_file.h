#pragma once
// Reading a language file: one entry per line, "code:text".

#include <string>

#include "lang/language_table.h"

namespace trelvo {

// Replaces table with one entry per line of the file at path (lines as in formats/text_lines.h).
// The file's text is decoded to UTF-8 as a subtitle file's is (formats/text_encoding.h: a mark,
// UTF-8, the detector, the user's code page, else Windows-1252; a UTF-8 mark is dropped), so
// entries hold UTF-8. The
// first ':' splits a line; code and text are trimmed of spaces (only: tabs stay), then cut or
// padded with spaces to 3 and 100 characters. A line without ':' becomes an entry of blanks
// only, so later lines keep their positions. Reading stops after 32,767 entries. A missing,
// unreadable or empty file (or a folder) leaves table as it was.
void LoadLanguage(const std::string& path, LanguageTable& table);

}  // namespace trelvo
