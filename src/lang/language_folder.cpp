#include "lang/language_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "formats/text_rules.h"
#include "lang/language_file.h"
#include "platform/program_folder.h"

namespace trelvo {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entries(fs::path(folder), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        if (!entries->is_regular_file(typeError))
            continue;
        std::string name = entries->path().filename().string();
        if (HasLanguageExtension(name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), CaselessLess);
    return names;
}

std::vector<std::string> ListLanguageFiles(const std::vector<std::string>& folders) {
    std::vector<std::string> names;
    for (const std::string& folder : folders) {
        for (std::string& name : ListLanguageFiles(folder)) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
        }
    }
    return names;
}

bool IsFolderFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return false;
    // A drive ("C:name" on Windows) would leave the folder as surely as a separator.
    return !std::filesystem::path(name).has_root_path();
}

void LoadLanguageNamed(const std::vector<std::string>& folders, std::string_view name,
                       LanguageTable& table) {
    const std::string_view trimmed = TrimBlanks(name);
    if (!IsFolderFileName(trimmed))
        return;
    for (const std::string& folder : folders) {
        const std::string path = ProgramFilePath(folder, trimmed);
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
            LoadLanguage(path, table);
            return;
        }
    }
}

}  // namespace trelvo
