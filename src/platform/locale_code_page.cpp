/*
 * Finds a legacy single-byte or East Asian code page for a POSIX locale name by its language part
 * alone. Chinese is the one language whose territory also counts.
 */
#include "platform/locale_code_page.h"

#include <array>
#include <utility>

namespace trelvo {
namespace {

using LanguagePage = std::pair<std::string_view, std::string_view>;

// Searched in order for an exact language match; languages not listed give an empty result.
constexpr std::array kLanguagePages = {
    LanguagePage{"pl", "CP1250"}, LanguagePage{"cs", "CP1250"}, LanguagePage{"sk", "CP1250"},
    LanguagePage{"hu", "CP1250"}, LanguagePage{"sl", "CP1250"}, LanguagePage{"hr", "CP1250"},
    LanguagePage{"bs", "CP1250"}, LanguagePage{"ro", "CP1250"}, LanguagePage{"sq", "CP1250"},
    LanguagePage{"ru", "CP1251"}, LanguagePage{"uk", "CP1251"}, LanguagePage{"be", "CP1251"},
    LanguagePage{"bg", "CP1251"}, LanguagePage{"mk", "CP1251"}, LanguagePage{"sr", "CP1251"},
    LanguagePage{"el", "CP1253"}, LanguagePage{"tr", "CP1254"}, LanguagePage{"az", "CP1254"},
    LanguagePage{"he", "CP1255"}, LanguagePage{"yi", "CP1255"}, LanguagePage{"ar", "CP1256"},
    LanguagePage{"fa", "CP1256"}, LanguagePage{"ur", "CP1256"}, LanguagePage{"lt", "CP1257"},
    LanguagePage{"lv", "CP1257"}, LanguagePage{"et", "CP1257"}, LanguagePage{"vi", "CP1258"},
    LanguagePage{"th", "CP874"},  LanguagePage{"ja", "CP932"},  LanguagePage{"ko", "CP949"},
};

}  // namespace

std::string LegacyCodePageOfLocale(std::string_view locale) {
    // Example: "zh_TW.UTF-8" gives the name "zh_TW", the language "zh" and the territory "TW", so
    // CP950. The cut stops at the first '.' or '@'.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    // An empty locale gives an empty language, matches nothing and returns "".
    if (language == "zh") {
        // Taiwan and Hong Kong write traditional characters, in Big5.
        const std::string_view territory =
            language.size() < name.size() ? name.substr(language.size() + 1) : "";
        // The comparison is case-sensitive: "zh_tw" and a bare "zh" both give GB18030.
        return territory == "TW" || territory == "HK" ? "CP950" : "GB18030";
    }
    for (const auto& [code, page] : kLanguagePages) {
        if (code == language)
            return std::string(page);
    }
    return {};
}

}  // namespace trelvo
