#pragma once
// What telling a subtitle format apart looks at: the first lines of a file and its name.

#include <string_view>

namespace trelvo {

struct FileOpening {
    std::string_view first;      // the first line that is not blank, without a byte-order mark
    std::string_view second;     // the line right after it (empty when there is none)
    std::string_view extension;  // the name's extension after its last ".", in lower case
};

}  // namespace trelvo
