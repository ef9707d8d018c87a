#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <filesystem>
#include <string>
#include <string_view>

namespace trelvo::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Folder() const { return path_.string(); }
    // The full path of name in the folder, as a string.
    std::string File(std::string_view name) const;
    // Writes bytes, unchanged, to name in the folder (replacing it); returns its full path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // The bytes of name in the folder; empty when it cannot be read.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace trelvo::test
