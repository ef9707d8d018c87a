#pragma once
// Small text rules shared by every file format and window.

#include <string>
#include <string_view>

namespace trelvo {

// Removes space characters (and only those) from both ends.
std::string_view TrimBlanks(std::string_view text);

// A fixed-width text field: left-aligned, padded with spaces, cut at the width.
std::string FixedWidth(std::string_view value, std::size_t width);

}  // namespace trelvo
