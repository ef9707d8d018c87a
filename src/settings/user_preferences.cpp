/*
 * Holds the "key=value" preferences file as an ordered list of key/value pairs. Parse and Load
 * build the list from text or from the file, and Get and Set look up the first pair with a
 * matching key. Text and Save write every pair back in list order. Lines with no key survive
 * unchanged, because they are stored with an empty key and written back as their value alone.
 */
#include "settings/user_preferences.h"

#include <algorithm>

#include "formats/text_lines.h"
#include "platform/program_folder.h"

namespace trelvo {
namespace {

// The longest line the reader accepts from the file.
constexpr std::size_t kMaxPreferencesLine = 4096;

std::string PreferencesPath(const std::string& settingsFolder) {
    return ProgramFilePath(settingsFolder, kPreferencesFileName);
}

// The cast makes bytes from 0x80 up (UTF-8 sequences) count as non-control, so they are kept.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

void AddLine(std::vector<std::pair<std::string, std::string>>& lines, std::string_view line) {
    const std::size_t equals = line.find('=');
    // A line with no "=", or one that starts with "=", is stored whole with an empty key. For
    // example, "=x" is kept as the value "=x" and written back as "=x".
    if (equals == std::string_view::npos || equals == 0)
        lines.emplace_back(std::string(), std::string(line));
    else
        lines.emplace_back(std::string(line.substr(0, equals)),
                           std::string(line.substr(equals + 1)));
}

}  // namespace

UserPreferences UserPreferences::Parse(std::string_view text) {
    UserPreferences preferences;
    std::size_t start = 0;
    while (start < text.size()) {
        // CR and LF each end a line, so a CR LF pair leaves an empty span between them that the
        // check below skips.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            AddLine(preferences.lines_, text.substr(start, end - start));
        start = end + 1;
    }
    return preferences;
}

UserPreferences UserPreferences::Load(const std::string& settingsFolder) {
    UserPreferences preferences;
    TextLineReader reader(PreferencesPath(settingsFolder), BlankLinesAtEnd::Dropped,
                          kMaxPreferencesLine);
    std::string line;
    while (reader.ReadLine(line))
        if (!line.empty())
            AddLine(preferences.lines_, line);
    return preferences;
}

// Only the first pair with a matching key is read, so later duplicates are never returned.
std::string UserPreferences::Get(std::string_view key, std::string_view fallback) const {
    const auto found = std::find_if(lines_.begin(), lines_.end(),
                                    [key](const auto& line) { return line.first == key; });
    return std::string(found == lines_.end() ? fallback : std::string_view(found->second));
}

// Only the value is cleaned; the key is stored as given. An existing key has its first occurrence
// overwritten, and a new key goes to the end.
void UserPreferences::Set(std::string_view key, std::string_view value) {
    std::string clean(value);
    std::erase_if(clean, IsControl);
    const auto found = std::find_if(lines_.begin(), lines_.end(),
                                    [key](const auto& line) { return line.first == key; });
    if (found == lines_.end())
        lines_.emplace_back(std::string(key), std::move(clean));
    else
        found->second = std::move(clean);
}

std::string UserPreferences::Text() const {
    std::string text;
    for (const auto& [key, value] : lines_) {
        if (!key.empty())
            text.append(key).append("=");
        text.append(value).append("\r\n");
    }
    return text;
}

bool UserPreferences::Save(const std::string& settingsFolder) const {
    std::string text = Text();
    TextLineWriter writer(PreferencesPath(settingsFolder));
    if (!text.empty()) {
        // When there are no lines, nothing is written but Close still runs.
        text.resize(text.size() - 2);  // the writer ends the last line itself
        if (!writer.WriteLine(text))
            return false;
    }
    return writer.Close();
}

}  // namespace trelvo
