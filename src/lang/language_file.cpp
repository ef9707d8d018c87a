#include "lang/language_file.h"

#include <algorithm>

#include "formats/text_encoding.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

// Line positions are 16-bit signed counts in the file format.
constexpr std::size_t kMaxEntries = 32767;
constexpr std::size_t kCodeWidth = 3;
constexpr std::size_t kTextWidth = 100;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// FixedWidth counted in characters of UTF-8 text, so that a cut never splits one.
std::string FixedCharacters(std::string_view utf8, std::size_t width) {
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < utf8.size(); ++end) {
        if (StartsCharacter(utf8[end]) && characters++ == width)
            break;
    }
    std::string field(utf8.substr(0, end));
    field.append(width - std::min(width, characters), ' ');
    return field;
}

LanguageEntry EntryOfLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        // Outside the format; kept as a blank entry so later lines stay where the author
        // counted them.
        return {FixedWidth({}, kCodeWidth), FixedWidth({}, kTextWidth)};
    }
    return {FixedCharacters(TrimBlanks(line.substr(0, colon)), kCodeWidth),
            FixedCharacters(TrimBlanks(line.substr(colon + 1)), kTextWidth)};
}

}  // namespace

void LoadLanguage(const std::string& path, LanguageTable& table) {
    // The encoding is worked out as for a subtitle file, with no choice of the user's: that one
    // is made for subtitles.
    const std::string encoding = FileEncoding(path, {});
    // Entries keep only their first 100 characters, so a long line costs memory only while read.
    TextLineReader reader(path, BlankLinesAtEnd::Kept, kUnboundedLines);
    if (!reader.IsOpen())
        return;
    LanguageTable loaded;
    std::string line;
    while (loaded.size() < kMaxEntries && reader.ReadLine(line)) {
        if (loaded.empty() && line.starts_with(kUtf8Mark))
            line.erase(0, kUtf8Mark.size());
        loaded.push_back(EntryOfLine(DecodeForDisplay(line, encoding)));
    }
    if (!loaded.empty())
        table = std::move(loaded);
}

}  // namespace trelvo
