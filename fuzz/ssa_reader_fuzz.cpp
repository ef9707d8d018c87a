// The SubStation Alpha reader on any file named .ass: see timed_reader_checks.h. Its plain text
// holds no override block: a "{" is never followed by a "}".
#include <cstdint>
#include <string_view>

#include "timed_reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    trelvo::fuzz::CheckTimedFile(content, "film.ass", [](std::string_view text) {
        const std::size_t open = text.find('{');
        return open == std::string_view::npos || text.find('}', open) == std::string_view::npos;
    });
    return 0;
}
