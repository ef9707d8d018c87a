/*
 * The shared half of RegularFile: moves, comparison by identity, the full-write loop and closing,
 * built on the platform's WriteSome and CloseDescriptor.
 */
#include "platform/file_access.h"

#include <utility>

namespace trelvo {

// The moved-from file is left closed with error Missing, as a default-made one.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)),
      error_(std::exchange(other.error_, FileError::Missing)),
      identity_(other.identity_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is closed first, so its descriptor is not lost.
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

bool RegularFile::Write(const char* data, std::size_t size) {
    if (!IsOpen())
        return false;
    // One system write may put fewer bytes than asked: 10 bytes may go as 6, then 4; a write of 0
    // or less ends it.
    while (size > 0) {
        const std::ptrdiff_t put = WriteSome(data, size);
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// A closed file closes successfully; handle_ becomes kClosed before the close, so no descriptor is
// closed twice.
bool RegularFile::Close() { return !IsOpen() || CloseDescriptor(std::exchange(handle_, kClosed)); }

}  // namespace trelvo
