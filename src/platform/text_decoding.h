#pragma once
// What the system offers for 8-bit text that is not UTF-8: a guess of its code page, the code
// page its user most likely writes in, and the conversion to UTF-8. One header; the platform's
// half lives in text_decoding_posix.cpp (uchardet, iconv, the locale) or text_decoding_win32.cpp
// (no detector; the system's ANSI code page and its conversions).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trelvo {

// Guesses the code page of text given in pieces (whole lines).
class CodePageDetector {
public:
    CodePageDetector();
    ~CodePageDetector();
    CodePageDetector(const CodePageDetector&) = delete;
    CodePageDetector& operator=(const CodePageDetector&) = delete;

    void Feed(std::string_view text);
    // The code page's name (as ConvertToUtf8 takes it), or "" when the text is too short or
    // too plain to tell, or the platform has no detector.
    std::string Guess();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The legacy code page of the user's language: on POSIX the one that goes with the locale
// (LegacyCodePageOfLocale of LC_ALL, LC_CTYPE or LANG), on Windows the system's ANSI code page.
// "" when nothing is known.
std::string UserLegacyCodePage();

// bytes decoded from encoding (a name such as "WINDOWS-1251", "CP1250", "GB18030") to UTF-8;
// a byte that is no character there becomes U+FFFD. nullopt when the name is unknown here.
std::optional<std::string> ConvertToUtf8(std::string_view bytes, const std::string& encoding);

}  // namespace trelvo
