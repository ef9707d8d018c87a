/*
 * Lists the language files of one or more folders and loads a language by file name. Listing keeps
 * the files whose names end in ".lng" in any letter case and sorts them without regard to case.
 * Loading first checks that the name stays inside its folder, then loads from the first folder
 * that holds a plain file of that name.
 */
#include "lang/language_folder.h"

#include <algorithm>

#include "formats/text_rules.h"
#include "lang/language_file.h"
#include "platform/file_names.h"
#include "platform/program_folder.h"

namespace trelvo {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares ASCII-folded bytes as unsigned values. Names equal when folded fall back to byte order,
// so "Espanol.lng" sorts before "espanol.Lng" and the order is strict and repeatable.
bool CaselessLess(const std::string& a, const std::string& b) {
    const auto lessFolded = [](char x, char y) {
        return static_cast<unsigned char>(LowerAscii(x)) <
               static_cast<unsigned char>(LowerAscii(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lessFolded))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lessFolded))
        return false;
    return a < b;
}

// A name that is exactly ".lng" passes too.
bool HasLanguageExtension(std::string_view name) {
    constexpr std::string_view kExtension = ".lng";
    if (name.size() < kExtension.size())
        return false;
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (LowerAscii(tail[i]) != kExtension[i])
            return false;
    return true;
}

}  // namespace

std::vector<std::string> ListLanguageFiles(const std::string& folder) {
    std::vector<std::string> names = ListPlainFiles(folder);
    std::erase_if(names, [](const std::string& name) { return !HasLanguageExtension(name); });
    std::sort(names.begin(), names.end(), CaselessLess);
    return names;
}

std::vector<std::string> ListLanguageFiles(const std::vector<std::string>& folders) {
    std::vector<std::string> names;
    for (const std::string& folder : folders) {
        for (std::string& name : ListLanguageFiles(folder)) {
            // Duplicates are found by exact bytes, so "a.lng" and "A.lng" from different folders
            // are both listed. The result is each folder's sorted run in folder order, not one
            // sorted list.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
        }
    }
    return names;
}

bool IsFolderFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // The length 3 keeps the NUL in the set; the constructor taking a bare literal would stop
    // before it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return false;
    // A drive ("C:name" on Windows) would leave the folder as surely as a separator.
    return !StartsWithDrive(name);
}

void LoadLanguageNamed(const std::vector<std::string>& folders, std::string_view name,
                       LanguageTable& table) {
    const std::string_view trimmed = TrimBlanks(name);
    if (!IsFolderFileName(trimmed))
        return;
    for (const std::string& folder : folders) {
        const std::string path = ProgramFilePath(folder, trimmed);
        // The first folder holding the file ends the search, even if LoadLanguage then reads
        // nothing from it.
        if (IsPlainFile(path)) {
            LoadLanguage(path, table);
            return;
        }
    }
}

}  // namespace trelvo
