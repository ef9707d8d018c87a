#pragma once
// The loaded language file, one entry per line.

#include <string>
#include <vector>

namespace trelvo {

// UTF-8 text, whatever the file's encoding.
struct LanguageEntry {
    std::string Code;  // 3 characters, blank-padded (empty in the entry of a reset)
    std::string Text;  // 100 characters, blank-padded (empty in the entry of a reset)
};

// Never empty: a reset leaves exactly one empty entry.
using LanguageTable = std::vector<LanguageEntry>;

inline LanguageTable ResetLanguageTable() { return LanguageTable(1); }

}  // namespace trelvo
