#pragma once
// The program folder: the folder of the running executable, found by the operating system.

#include <string>

namespace trelvo {

// The folder of the running executable's real file (links resolved), as the system's own bytes,
// never decoded: "/usr/lib/trelvo" for /usr/lib/trelvo/trelvo, "/" for an executable at the
// root. Empty when the system cannot tell. One file per platform.
std::string ExecutableFolder();

}  // namespace trelvo
