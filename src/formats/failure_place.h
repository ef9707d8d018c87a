#pragma once
// Where a failure lies, in a form that reads the same in every language: the file's name
// without its folder, then ":" and the 1-based line when a line is at fault ("film.sub:12").

#include <cstdint>
#include <string>
#include <string_view>

namespace trelvo {

// Both "/" and "\" end a folder. line <= 0 names the file alone; an empty path gives "".
std::string FailurePlace(std::string_view path, std::int64_t line);

}  // namespace trelvo
