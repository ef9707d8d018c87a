#include "playback/command_line_file.h"

#include "platform/file_access.h"
#include "platform/file_names.h"

namespace trelvo {

std::optional<std::string> ReadablePlainFile(std::string_view name, std::string& error) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    const std::string path = AbsolutePath(std::string(name));
    // Opening tells all at once; a FIFO or a device is refused by the open without blocking.
    switch (RegularFile(path, RegularFile::Access::Read).Error()) {
        case FileError::None:
            return path;
        case FileError::NotRegular:
            error = "cannot open " + quoted + ": not a plain file";
            return std::nullopt;
        case FileError::Missing:
            error = "cannot open " + quoted + ": no such file";
            return std::nullopt;
        default:
            error = "cannot open " + quoted + ": not readable";
            return std::nullopt;
    }
}

}  // namespace trelvo
