#pragma once
// Files made and read through the system's wide names, beside the program's own file layer, so
// that a test sees what is really on the disk.

#include <optional>
#include <string>
#include <string_view>

#include "temp_folder.h"

namespace trelvo::test {

// Writes bytes to path (replacing it); false when that fails.
bool WriteWide(const std::wstring& path, std::string_view bytes);
// The bytes of path; nullopt when it cannot be read.
std::optional<std::string> ReadWide(const std::wstring& path);
// The number of entries (files and folders) in folder.
int CountWide(const std::wstring& folder);

// A TempFolder with names in both spellings: the program's and the system's.
class WideTempFolder : public TempFolder {
public:
    // The program's name of name in the folder.
    std::string Name(std::string_view name) const;
    // The system's wide name of name in the folder.
    std::wstring Wide(std::wstring_view name) const;
    std::wstring WideFolder() const;
};

}  // namespace trelvo::test
