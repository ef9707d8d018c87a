#pragma once
// The file-access table rows that only one platform has (FIFOs, devices, symbolic links, other
// spellings of a name); file_access_rows_posix.cpp or file_access_rows_win32.cpp.

#include <functional>
#include <string>
#include <vector>

#include "param_names.h"  // prints these rows by name
#include "platform/file_access.h"
#include "temp_folder.h"

namespace trelvo::test {

// Each row names a path the test prepares; a FIFO or device among them must be refused without
// the open blocking (the test would hang otherwise).
struct OpenRow {
    const char* name;
    std::function<std::string(const TempFolder&)> prepare;
    FileError read;    // the outcome of opening for reading
    FileError update;  // the outcome of opening for update
};

// The output names a file that may be an input; the input must survive any refusal.
struct OutputRow {
    const char* name;
    // Makes the output path beside the input at inputPath.
    std::function<std::string(const TempFolder&, const std::string& inputPath)> prepare;
    FileError expected;
};

std::vector<OpenRow> PlatformOpenRows();
std::vector<OutputRow> PlatformOutputRows();

}  // namespace trelvo::test
