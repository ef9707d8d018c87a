#pragma once
// Test files in the encodings other programs save them in, made with the C library's iconv (a
// POSIX test helper), and the user's locale for the length of a test.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace trelvo::test {

// utf8 encoded in encoding, an iconv name ("CP1250", "UTF-16LE"); a test that asks for a
// character the encoding lacks fails.
inline std::string Encoded(std::string_view utf8, const char* encoding) {
    iconv_t converter = iconv_open(encoding, "UTF-8");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << encoding;  // NOLINT: iconv's value
    std::string out(utf8.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());  // NOLINT: iconv takes char** yet reads only
    std::size_t inLeft = utf8.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(converter, &in, &inLeft, &next, &outLeft), static_cast<std::size_t>(-1))
        << "not all of the text is in " << encoding;
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

// Sets LC_ALL (which rules over LC_CTYPE and LANG) until destroyed; nullptr unsets it.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL"))  // NOLINT(concurrency-mt-unsafe)
            old_ = old;
        Set(locale);
    }
    ~ScopedLocale() { Set(old_ ? old_->c_str() : nullptr); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    static void Set(const char* locale) {
        if (locale)
            setenv("LC_ALL", locale, 1);  // NOLINT(concurrency-mt-unsafe): tests run alone
        else
            unsetenv("LC_ALL");  // NOLINT(concurrency-mt-unsafe)
    }
    std::optional<std::string> old_;
};

}  // namespace trelvo::test
