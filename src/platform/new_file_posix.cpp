/*
 * Exclusive creation through fopen's "x" flag: fails when the name exists.
 */
#include "platform/new_file.h"

namespace trelvo {

std::FILE* CreateNewFile(const std::string& path) { return std::fopen(path.c_str(), "wbx"); }

}  // namespace trelvo
