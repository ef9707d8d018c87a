#include <iconv.h>
#include <uchardet/uchardet.h>

#include <cerrno>
#include <cstdlib>

#include "platform/locale_code_page.h"
#include "platform/text_decoding.h"

namespace trelvo {

struct CodePageDetector::State {
    uchardet_t detector = uchardet_new();
    ~State() { uchardet_delete(detector); }
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

CodePageDetector::CodePageDetector() : state_(std::make_unique<State>()) {}
CodePageDetector::~CodePageDetector() = default;

void CodePageDetector::Feed(std::string_view text) {
    // Fed line by line: the line break the reader took away keeps words apart for the model.
    uchardet_handle_data(state_->detector, text.data(), text.size());
    uchardet_handle_data(state_->detector, "\n", 1);
}

std::string CodePageDetector::Guess() {
    uchardet_data_end(state_->detector);
    const char* name = uchardet_get_charset(state_->detector);
    const std::string guess = name ? name : "";
    // Plain ASCII tells nothing about the code page of the bytes that are not there.
    return guess == "ASCII" ? std::string() : guess;
}

std::string UserLegacyCodePage() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): read once
        if (value && *value)
            return LegacyCodePageOfLocale(value);
    }
    return {};
}

std::optional<std::string> ConvertToUtf8(std::string_view bytes, const std::string& encoding) {
    iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))  // NOLINT: iconv's own failure value
        return std::nullopt;
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());  // NOLINT: iconv takes char** yet reads only
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* next = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &next, &outLeft);
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte that is no character (or a cut one at the end) is shown as U+FFFD.
            out += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* next = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &next, &outLeft);
    out.append(buffer, static_cast<std::size_t>(next - buffer));
    iconv_close(converter);
    return out;
}

}  // namespace trelvo
