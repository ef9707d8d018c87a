#include "file_access_rows.h"

namespace trelvo::test {

std::vector<OpenRow> PlatformOpenRows() {
    return {
        OpenRow{"nul_device", [](auto&) { return std::string("NUL"); }, FileError::NotRegular,
                FileError::NotRegular},
    };
}

// The system ignores letter case and trailing dots and spaces: the same file.
std::vector<OutputRow> PlatformOutputRows() {
    return {
        OutputRow{"upper_case_spelling", [](auto& f, auto&) { return f.File("IN.SUB"); },
                  FileError::SameAsInput},
        OutputRow{"trailing_dot", [](auto&, auto& in) { return in + "."; }, FileError::SameAsInput},
        OutputRow{"trailing_spaces", [](auto&, auto& in) { return in + "  "; },
                  FileError::SameAsInput},
    };
}

}  // namespace trelvo::test
