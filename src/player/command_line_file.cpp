/*
 * Checks that a name from the command line is an existing plain file that can be opened for
 * reading. It gives back the absolute path, or nothing together with an error message that quotes
 * the name.
 */
#include "player/command_line_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace trelvo {

std::optional<std::string> ReadablePlainFile(std::string_view name, std::string& error) {
    namespace fs = std::filesystem;
    const std::string quoted = "\"" + std::string(name) + "\"";
    std::error_code failure;
    const fs::path path = fs::absolute(fs::path(name), failure);
    if (name.empty() || failure) {
        error = "cannot open " + quoted + ": no such file";
        return std::nullopt;
    }
    // Only a plain file is opened: opening a FIFO or a device could block or never end.
    const fs::file_status status = fs::status(path, failure);
    // A failed status query reports an unknown type, which exists treats as absent, so it is
    // reported as no such file.
    if (!fs::exists(status)) {
        error = "cannot open " + quoted + ": no such file";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = "cannot open " + quoted + ": not a plain file";
        return std::nullopt;
    }
    // The file is opened only to prove it is readable and is closed at once; the caller gets the
    // path.
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file) {
        error = "cannot open " + quoted + ": not readable";
        return std::nullopt;
    }
    std::fclose(file);
    return path.string();
}

}  // namespace trelvo
