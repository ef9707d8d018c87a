#pragma once
// Creating a file that must not exist yet, in one step, so that a file appearing meanwhile is
// not replaced either.

#include <cstdio>
#include <string>

namespace trelvo {

// Opens path for binary writing when no file of that name exists, creating it; nullptr when
// one exists or it cannot be created. POSIX has fopen's "x"; the Windows C library ignores
// "x" (it would truncate), so there the exclusive create is asked of the system.
std::FILE* CreateNewFile(const std::string& path);

}  // namespace trelvo
