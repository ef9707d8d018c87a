#pragma once
// The one way the program tests, lists and compares file names (opening is file_access.h, which
// takes the same names). One header; the platform's half lives in file_names_posix.cpp or
// file_names_win32.cpp.
//
// Names are the program's single-byte strings, as typed in its boxes and stored in its files.
// On POSIX they are the system's bytes, untouched. On Windows they are in the ANSI code page
// and are turned into the system's wide names once, at the system call; a character of a wide
// name that the ANSI code page cannot hold (a listed file, or the program folder under a
// non-Latin user name) is written as "<U+" its code point in 4 to 6 upper-case hexadecimal
// digits ">", which no Windows file name can contain, never as "?": every name that listing
// gives opens the file it came from.

#include <string>
#include <string_view>
#include <vector>

namespace trelvo {

// True when anything (a file, a folder, a device) has that name.
bool PathExists(const std::string& path);

// True when path names an existing regular file (folders do not count). Only a hint for what
// to offer: the opening itself decides (file_access.h).
bool IsPlainFile(const std::string& path);

// Creates folder and the folders on its way that are missing; true when it exists afterwards.
bool MakeFolders(const std::string& folder);

// The names (not paths) of the regular files directly in folder, in no particular order;
// empty when the folder cannot be read.
std::vector<std::string> ListPlainFiles(const std::string& folder);

// path made absolute against the current folder; empty when path is empty or the system
// cannot tell. On Windows the name is also put into the form the system opens (trailing dots
// and spaces go, "/" becomes "\").
std::string AbsolutePath(const std::string& path);

// path with every link at its end followed, whether or not the last one leads to a file (on
// Windows path itself). The name a write through path reaches.
std::string FollowLinks(const std::string& path);

// True when both names lead to the same file, whether or not it exists yet: through links (a
// dangling one too), and
// on Windows also through another letter case or trailing dots and spaces.
bool NameTheSameFile(const std::string& a, const std::string& b);

// True for a byte that separates folders in a path on this platform ("/"; also "\" on Windows).
bool IsPathSeparator(char c);

// True when path starts with a drive ("C:" on Windows; never on POSIX).
bool StartsWithDrive(std::string_view path);

}  // namespace trelvo
