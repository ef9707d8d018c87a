/*
 * Creates the file exclusively with _open and _O_EXCL, then wraps the descriptor in a FILE stream,
 * closing the descriptor when that wrapping fails.
 */
#include "platform/new_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace trelvo {

std::FILE* CreateNewFile(const std::string& path) {
    const int descriptor =
        _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = _fdopen(descriptor, "wb");
    if (file == nullptr)
        _close(descriptor);
    return file;
}

}  // namespace trelvo
