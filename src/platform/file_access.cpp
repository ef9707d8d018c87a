#include "platform/file_access.h"

#include <utility>

namespace trelvo {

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

bool RegularFile::SameFileAs(const RegularFile& other) const {
    return IsOpen() && other.IsOpen() && identity_ == other.identity_;
}

}  // namespace trelvo
