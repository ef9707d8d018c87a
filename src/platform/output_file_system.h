#pragma once
// The system calls behind OutputFile, one file per platform (output_file_posix.cpp,
// output_file_win32.cpp).

#include <string>

#include "platform/file_access.h"
#include "platform/output_file.h"

namespace trelvo::output_system {

// Whether target may be written with replace: None, NotRegular (something other than a
// regular file has the name) or Exists (Replace::Never and the name is taken, by a dangling
// link too).
FileError CheckTarget(const std::string& target, Replace replace);

// Gives temporary the permissions of target, when target exists, so that replacing a private
// file does not open it to others.
void KeepPermissions(const std::string& target, const std::string& temporary);

// A number unique to this run among the programs running now.
unsigned long ProcessId();

// Flushes file's data to the disk.
bool SyncFile(RegularFile& file);

// Moves temporary (closed, synced) to target in one step, replacing an existing target only
// with Replace::Existing, and makes the move itself durable.
bool MoveIntoPlace(const std::string& temporary, const std::string& target, Replace replace);

// Removes a file this run created.
void RemoveFile(const std::string& path);

}  // namespace trelvo::output_system
