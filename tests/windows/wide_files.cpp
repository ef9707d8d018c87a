/*
 * Test helpers that write, read and count files through Win32's wide-character calls directly,
 * beside the program's own file layer. WideTempFolder derives every path from TempFolder's Path:
 * Wide and WideFolder give the system's wide spelling, and Name converts the folder with
 * ProgramName before appending the name.
 */
#include "wide_files.h"

#include <windows.h>

#include "platform/wide_names_win32.h"

namespace trelvo::test {

bool WriteWide(const std::wstring& path, std::string_view bytes) {
    // Share mode 0 opens the file exclusively, and CREATE_ALWAYS empties a file that already
    // exists.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    // A short write counts as a failure even when WriteFile succeeds.
    const bool wrote =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    // CloseHandle runs first, so the handle is closed even when the write failed.
    return CloseHandle(file) && wrote;
}

std::optional<std::string> ReadWide(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    // Stops at end of file, where got is 0, or on a failed read, and returns the bytes read so
    // far.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

int CountWide(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    do {
        const std::wstring_view name = found.cFileName;
        // The bool adds 1 for each entry other than "." and "..".
        count += name != L"." && name != L"..";
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

std::string WideTempFolder::Name(std::string_view name) const {
    // The name is appended unchanged, so spellings such as a trailing dot or space reach the code
    // under test as written.
    return ProgramName(WideFolder()) + "\\" + std::string(name);
}

std::wstring WideTempFolder::Wide(std::wstring_view name) const {
    return WideFolder() + L"\\" + std::wstring(name);
}

std::wstring WideTempFolder::WideFolder() const { return Path().wstring(); }

}  // namespace trelvo::test
