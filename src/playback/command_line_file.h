#pragma once
// The subtitle file named when the player is started (`trelvo FILE`, as the desktop opens a file).

#include <optional>
#include <string>
#include <string_view>

namespace trelvo {

// name made absolute, as the file dialog gives it, when it names a plain file that can be read
// (links followed). Otherwise nullopt, and error holds one line that says why.
std::optional<std::string> ReadablePlainFile(std::string_view name, std::string& error);

}  // namespace trelvo
