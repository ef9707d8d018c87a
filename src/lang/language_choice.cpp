#include "lang/language_choice.h"

#include <algorithm>
#include <optional>

#include "formats/text_rules.h"
#include "lang/language_folder.h"
#include "platform/program_folder.h"
#include "settings/record_file.h"

namespace trelvo {
namespace {

constexpr std::size_t kRecordSize = 100;
constexpr std::string_view kChoiceFileName = "Leng.zop";
constexpr std::string_view kDefaultLanguage = "Espanol.Lng";

// The remembered name; nullopt when the file cannot be opened or holds no record, in which
// case the default name is written as record 1.
std::optional<std::string> ReadChoiceOrWriteDefault(const std::string& path) {
    RecordFile file(path);
    if (!file.IsOpen())
        return std::nullopt;
    const std::uint64_t length = file.Length();
    if (!HoldsOneRecord(length, kRecordSize)) {
        // The bytes after the record stay: the name may lead to another of the user's files.
        file.WriteRecord1(FixedWidth(kDefaultLanguage, kRecordSize));
        return std::nullopt;
    }
    std::string record = file.ReadRecord1(kRecordSize);
    // The bytes missing from a short record read as blanks, not as NULs in the name.
    record.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length, kRecordSize)));
    return FixedWidth(record, kRecordSize);
}

}  // namespace

void LoadLanguageChoice(const std::string& settingsFolder,
                        const std::vector<std::string>& languageFolders, LanguageTable& table) {
    const std::optional<std::string> name =
        ReadChoiceOrWriteDefault(ProgramFilePath(settingsFolder, kChoiceFileName));
    if (name)
        LoadLanguageNamed(languageFolders, *name, table);
}

void SaveLanguageChoice(const std::string& settingsFolder, std::string_view name) {
    RecordFile file(ProgramFilePath(settingsFolder, kChoiceFileName));
    file.WriteRecord1(FixedWidth(TrimBlanks(name), kRecordSize));
}

}  // namespace trelvo
