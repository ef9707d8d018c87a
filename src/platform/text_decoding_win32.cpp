/*
 * Maps an encoding name to a Windows code page and converts bytes in that page to UTF-8 by way of
 * UTF-16. Names are matched case-blind against a fixed table, and otherwise read as "WINDOWS-" or
 * "CP" followed by digits that Windows accepts as a page. The detector is inert here, and the
 * user's legacy encoding is the ANSI page, written as a "CP" name so that ConvertToUtf8 reads it
 * back.
 */
#include <windows.h>

#include <array>
#include <cctype>
#include <utility>

#include "platform/text_decoding.h"

namespace trelvo {
namespace {

using NamedPage = std::pair<std::string_view, UINT>;

// The names the encoding choice and the command line offer, and the numbers Windows knows
// them by; "CP" followed by a number reaches any other.
constexpr std::array kNamedPages = {
    NamedPage{"UTF-8", CP_UTF8},    NamedPage{"WINDOWS-1252", 1252}, NamedPage{"GB18030", 54936},
    NamedPage{"GBK", 936},          NamedPage{"BIG5", 950},          NamedPage{"SHIFT_JIS", 932},
    NamedPage{"EUC-KR", 949},       NamedPage{"KOI8-R", 20866},      NamedPage{"ISO-8859-1", 28591},
    NamedPage{"ISO-8859-2", 28592}, NamedPage{"ISO-8859-5", 28595},  NamedPage{"ISO-8859-7", 28597},
    NamedPage{"ISO-8859-8", 28598}, NamedPage{"ISO-8859-9", 28599},  NamedPage{"TIS-620", 874},
};

// name is taken by value, so upper-casing it in place leaves the caller's string alone; "cp1250"
// becomes "CP1250", misses the table, and yields 1250 through the "CP" prefix.
std::optional<UINT> PageOfName(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [known, page] : kNamedPages) {
        if (known == name)
            return page;
    }
    for (const std::string_view prefix : {"WINDOWS-", "CP"}) {
        // The size check demands at least one digit, so stoul never sees an empty string, and a
        // bare "CP" matches nothing.
        if (name.starts_with(prefix) && name.size() > prefix.size() &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos) {
            const UINT page = static_cast<UINT>(std::stoul(name.substr(prefix.size())));
            if (IsValidCodePage(page))
                return page;
        }
    }
    return std::nullopt;
}

}  // namespace

// Windows has no detector: the system's ANSI code page is how its programs read 8-bit text.
struct CodePageDetector::State {};

CodePageDetector::CodePageDetector() : state_(std::make_unique<State>()) {}
CodePageDetector::~CodePageDetector() = default;
// Feed keeps nothing, so Guess has no data and returns an empty string whatever was fed.
void CodePageDetector::Feed(std::string_view) {}
std::string CodePageDetector::Guess() { return {}; }

// The "CP" prefix makes this name one that PageOfName accepts.
std::string UserLegacyCodePage() { return "CP" + std::to_string(GetACP()); }

std::optional<std::string> ConvertToUtf8(std::string_view bytes, const std::string& encoding) {
    const std::optional<UINT> page = PageOfName(encoding);
    if (!page)
        return std::nullopt;
    // An empty input gives an empty string without calling Windows.
    if (bytes.empty())
        return std::string();
    const int size = static_cast<int>(bytes.size());
    // Each conversion first asks for the size with a null buffer and then fills a buffer of
    // exactly that size; the explicit length means no terminating null is counted.
    const int wideSize = MultiByteToWideChar(*page, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(*page, 0, bytes.data(), size, wide.data(), wideSize);
    const int utf8Size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(utf8Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, out.data(), utf8Size, nullptr, nullptr);
    return out;
}

}  // namespace trelvo
