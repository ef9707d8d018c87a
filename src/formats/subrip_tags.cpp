/*
 * Removes SubRip styling by copying text character by character. A "<" through the next ">" is
 * dropped when IsStylingTag knows the name inside, and "{\" through the next "}" is always
 * dropped. Everything else is copied.
 */
#include "formats/subrip_tags.h"

#include <array>
#include <cctype>

namespace trelvo {
namespace {

constexpr auto npos = std::string_view::npos;

// Only a is lowered, so b must already be lower case, as every name in kNames is.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    }
    return true;
}

// The tag "<...>" is a styling tag: an optional "/", a known name, then ">" or attributes.
bool IsStylingTag(std::string_view inside) {
    // The name runs to the first space or tab, so "font color=red" matches "font". An empty "<>"
    // or an unknown name such as "<br>" stays in the text.
    if (inside.starts_with('/'))
        inside.remove_prefix(1);
    const auto nameEnd = inside.find_first_of(" \t");
    const std::string_view name = inside.substr(0, nameEnd);
    static constexpr std::array<std::string_view, 5> kNames = {"i", "b", "u", "s", "font"};
    for (const std::string_view known : kNames) {
        if (SameLetters(name, known))
            return true;
    }
    return false;
}

}  // namespace

std::string StripSubRipTags(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t pos = 0;
    // Example: "<i>Hi</i> {\an8}x" gives "Hi x", while "a < b" stays whole because no ">" follows.
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '<') {
            const auto close = text.find('>', pos + 1);
            if (close != npos && IsStylingTag(text.substr(pos + 1, close - pos - 1))) {
                pos = close + 1;
                continue;
            }
        } else if (c == '{' && text.substr(pos + 1, 1) == "\\") {
            const auto close = text.find('}', pos + 2);
            if (close != npos) {
                pos = close + 1;
                continue;
            }
        }
        shown += c;
        ++pos;
    }
    return shown;
}

}  // namespace trelvo
