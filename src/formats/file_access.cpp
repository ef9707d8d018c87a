/*
 * Moves and compares open files, and opens an output without harming any input. OpenOutput opens
 * the path without emptying it, checks it against each input's identity, and truncates only after
 * that.
 */
#include "formats/file_access.h"

#include <utility>

namespace trelvo {

// A moved-from file is left closed, with Missing as its error.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)),
      error_(std::exchange(other.error_, FileError::Missing)),
      identity_(other.identity_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, kClosed);
        error_ = std::exchange(other.error_, FileError::Missing);
        identity_ = other.identity_;
    }
    return *this;
}

RegularFile::~RegularFile() { Close(); }

// Two files compare as the same only while both are open.
bool RegularFile::SameFileAs(const RegularFile& other) const {
    return IsOpen() && other.IsOpen() && identity_ == other.identity_;
}

RegularFile OpenOutput(const std::string& path, std::initializer_list<const RegularFile*> inputs) {
    RegularFile output(path, RegularFile::Access::Update);
    if (!output.IsOpen())
        return output;
    for (const RegularFile* input : inputs) {
        if (input && output.SameFileAs(*input)) {
            output.Close();
            output.error_ = FileError::SameAsInput;
            return output;
        }
    }
    // Truncating before the identity checks would empty an input given as the output. A failed
    // truncate closes the output and reports NoAccess.
    if (!output.Truncate(0)) {
        output.Close();
        output.error_ = FileError::NoAccess;
    }
    return output;
}

}  // namespace trelvo
