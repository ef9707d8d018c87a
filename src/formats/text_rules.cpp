/*
 * Trims spaces and pads or cuts text to a fixed width.
 */
#include "formats/text_rules.h"

namespace trelvo {

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    // For " ab ", first is 1 and last is 2, which gives "ab".
    return text.substr(first, last - first + 1);
}

std::string FixedWidth(std::string_view value, std::size_t width) {
    std::string field(value.substr(0, width));
    field.resize(width, ' ');
    return field;
}

}  // namespace trelvo
