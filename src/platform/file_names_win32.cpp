/*
 * Implements file_names.h on Windows with the wide API. WideName turns a program name into a
 * system name at each call, and ProgramName turns system names back.
 */
#include <windows.h>

#include "platform/file_access.h"
#include "platform/file_names.h"
#include "platform/wide_names_win32.h"

namespace trelvo {
namespace {

DWORD Attributes(const std::string& path) {
    // An empty name, or a failed call, gives INVALID_FILE_ATTRIBUTES.
    return path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(WideName(path).c_str());
}

bool IsFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool EndsWithSeparator(std::wstring_view path) {
    return !path.empty() && (path.back() == L'\\' || path.back() == L'/');
}

}  // namespace

bool PathExists(const std::string& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

bool IsPlainFile(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

bool MakeFolders(const std::string& folder) {
    // The name is made absolute first, so each prefix cut below is a real folder from the root.
    const std::wstring wide = WideName(AbsolutePath(folder));
    if (wide.empty())
        return false;
    // Each folder on the way, from the root down; those that exist (the drive, too) refuse.
    for (std::size_t at = wide.find_first_of(L"\\/", 1); at != std::wstring::npos;
         at = wide.find_first_of(L"\\/", at + 1))
        CreateDirectoryW(wide.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(wide.c_str(), nullptr);
    // Failed creations are ignored; only the final attribute test decides.
    return IsFolder(GetFileAttributesW(wide.c_str()));
}

std::vector<std::string> ListPlainFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    std::wstring pattern = WideName(folder);
    // "C:\dir" becomes "C:\dir\*"; a trailing separator is not doubled.
    if (!EndsWithSeparator(pattern))
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // "." and ".." carry the folder attribute, so they drop out with the subfolders.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(ProgramName(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty())
        return {};
    const std::wstring wide = WideName(path);
    // GetFullPathNameW returns the result's length when it fits. When the buffer is too short it
    // returns the size needed, terminator included. Example: a 300-character result first returns
    // 301; the buffer grows to 301, and the next call returns 300.
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return {};
        if (length < full.size()) {
            full.resize(length);
            return ProgramName(full);
        }
        full.resize(length);  // the size needed, its terminating zero included
    }
}

// On Windows the name is given back as it is, without following links.
std::string FollowLinks(const std::string& path) { return path; }

bool NameTheSameFile(const std::string& a, const std::string& b) {
    // Two files that both open for reading and report the same identity are one file; if either
    // fails to open, the names decide.
    if (RegularFile(a, RegularFile::Access::Read)
            .SameFileAs(RegularFile(b, RegularFile::Access::Read)))
        return true;
    // Not both there yet: the full names decide, in the system's form (trailing dots and
    // spaces gone) and compared as the file system does, whatever the letter case.
    const std::wstring fullA = WideName(AbsolutePath(a));
    const std::wstring fullB = WideName(AbsolutePath(b));
    // An empty full name never matches; the ordinal comparison ignores case, as NTFS does.
    return !fullA.empty() &&
           CompareStringOrdinal(fullA.data(), static_cast<int>(fullA.size()), fullB.data(),
                                static_cast<int>(fullB.size()), TRUE) == CSTR_EQUAL;
}

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

bool StartsWithDrive(std::string_view path) {
    // OR-ing 0x20 lowercases an ASCII letter ('C' becomes 'c'); an empty path gives 0, and the
    // size test fails anyway.
    const char letter = static_cast<char>(path.empty() ? 0 : path[0] | 0x20);
    return path.size() >= 2 && path[1] == ':' && letter >= 'a' && letter <= 'z';
}

}  // namespace trelvo
