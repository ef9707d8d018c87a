#pragma once
// The user's choices that the record files have no room for (the text encoding, the timing
// way, the followed film player): "trelvo.conf" in the settings folder, one "key=value" line
// each, UTF-8. Lines this version does not know are kept as they are, so an older copy never
// drops a newer one's choices.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trelvo {

inline constexpr std::string_view kPreferencesFileName = "trelvo.conf";

class UserPreferences {
public:
    // The choices held in text; a line without "=" is kept but has no key.
    static UserPreferences Parse(std::string_view text);
    // The file's choices; a missing or unreadable file holds none.
    static UserPreferences Load(const std::string& settingsFolder);

    // The value of key, or fallback when the file has none.
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    // Sets key (a later Save writes it). Line breaks and other control characters in value
    // would end or corrupt its line, so they are dropped.
    void Set(std::string_view key, std::string_view value);

    // Every line, in the order read, new keys last; CR LF after each.
    std::string Text() const;
    // Writes Text() to the file; false when that fails.
    bool Save(const std::string& settingsFolder) const;

private:
    std::vector<std::pair<std::string, std::string>> lines_;  // key (empty: kept as is), value
};

}  // namespace trelvo
