// The WebVTT reader on any file named .vtt: see timed_reader_checks.h. Its plain text holds no
// tag: within a line, a "<" is never followed by a ">" except where an entity stood.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "timed_reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const bool entities = content.find("&lt;") != std::string_view::npos ||
                          content.find("&gt;") != std::string_view::npos;
    trelvo::fuzz::CheckTimedFile(content, "film.vtt", [entities](std::string_view text) {
        for (std::size_t from = 0; !entities && from <= text.size();) {
            const std::size_t end = std::min(text.find("\r\n", from), text.size());
            const std::string_view line = text.substr(from, end - from);
            const std::size_t open = line.find('<');
            if (open != std::string_view::npos && line.find('>', open) != std::string_view::npos)
                return false;
            from = end + 2;
        }
        return true;
    });
    return 0;
}
