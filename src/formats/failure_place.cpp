/*
 * Cuts the folder off a path and adds a positive line number after a colon.
 */
#include "formats/failure_place.h"

namespace trelvo {

std::string FailurePlace(std::string_view path, std::int64_t line) {
    const std::size_t folderEnd = path.find_last_of("/\\");
    std::string place(folderEnd == std::string_view::npos ? path : path.substr(folderEnd + 1));
    // An empty name gets no line.
    if (!place.empty() && line > 0)
        place += ':' + std::to_string(line);
    return place;
}

}  // namespace trelvo
