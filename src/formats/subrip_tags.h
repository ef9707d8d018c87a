#pragma once
// The styling codes of SubRip texts, which the bar does not show.

#include <string>
#include <string_view>

namespace trelvo {

// text without its <i> <b> <u> <s> and <font ...> tags (opening or closing, any letter case)
// and its {\...} override codes such as {\an8}. Any other "<" or "{" is text and stays.
std::string StripSubRipTags(std::string_view text);

}  // namespace trelvo
