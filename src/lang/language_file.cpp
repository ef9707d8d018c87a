#include "lang/language_file.h"

#include "formats/text_lines.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

// Line positions are 16-bit signed counts in the file format.
constexpr std::size_t kMaxEntries = 32767;
constexpr std::size_t kCodeWidth = 3;
constexpr std::size_t kTextWidth = 100;

LanguageEntry EntryOfLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        // Outside the format; kept as a blank entry so later lines stay where the author
        // counted them.
        return {FixedWidth({}, kCodeWidth), FixedWidth({}, kTextWidth)};
    }
    return {FixedWidth(TrimBlanks(line.substr(0, colon)), kCodeWidth),
            FixedWidth(TrimBlanks(line.substr(colon + 1)), kTextWidth)};
}

}  // namespace

void LoadLanguage(const std::string& path, LanguageTable& table) {
    // Entries keep only their first 100 characters, so a long line costs memory only while read.
    TextLineReader reader(path, BlankLinesAtEnd::Kept, kUnboundedLines);
    if (!reader.IsOpen())
        return;
    LanguageTable loaded;
    std::string line;
    while (loaded.size() < kMaxEntries && reader.ReadLine(line))
        loaded.push_back(EntryOfLine(line));
    if (!loaded.empty())
        table = std::move(loaded);
}

}  // namespace trelvo
