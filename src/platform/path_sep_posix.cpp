/*
 * The POSIX separator: "/" unless folder already ends with one.
 */
#include "platform/program_folder.h"

namespace trelvo {

std::string PathSep(std::string_view folder) {
    return (!folder.empty() && folder.back() == '/') ? std::string() : std::string("/");
}

}  // namespace trelvo
