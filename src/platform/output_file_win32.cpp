#include <windows.h>

#include "platform/output_file_system.h"
#include "platform/wide_names_win32.h"

namespace trelvo::output_system {

FileError CheckTarget(const std::string& target, Replace replace) {
    const DWORD attributes = GetFileAttributesW(WideName(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileError::None;
    if (replace == Replace::Never)
        return FileError::Exists;
    return attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE) ? FileError::NotRegular
                                                                           : FileError::None;
}

// A new file inherits the folder's access rules, as the replaced one did.
void KeepPermissions(const std::string&, const std::string&) {}

unsigned long ProcessId() { return GetCurrentProcessId(); }

bool SyncFile(RegularFile& file) { return file.Sync(); }

bool MoveIntoPlace(const std::string& temporary, const std::string& target, Replace replace) {
    // Write-through: the call returns once the move is on the disk.
    DWORD flags = MOVEFILE_WRITE_THROUGH;
    if (replace == Replace::Existing)
        flags |= MOVEFILE_REPLACE_EXISTING;
    return MoveFileExW(WideName(temporary).c_str(), WideName(target).c_str(), flags) != 0;
}

void RemoveFile(const std::string& path) { DeleteFileW(WideName(path).c_str()); }

}  // namespace trelvo::output_system
