#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_access.h"

namespace trelvo {
namespace {

FileError ErrorOfErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileError::Missing;
        case EISDIR:
        case ENXIO:  // a FIFO opened for writing with no reader, or a socket
            return FileError::NotRegular;
        case EEXIST:  // only an exclusive creation reports it
            return FileError::Exists;
        default:
            return FileError::NoAccess;
    }
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

RegularFile::RegularFile(const std::string& path, Access access) {
    if (path.empty())
        return;
    // O_NONBLOCK so that a FIFO or a device cannot hold the open itself; it is cleared again
    // once the open file is known to be regular.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (access) {
        case Access::Read:
            flags |= O_RDONLY;
            break;
        case Access::Update:
            flags |= O_RDWR | O_CREAT;
            break;
        case Access::CreateNew:
            // Exclusive, so a file appearing meanwhile is not replaced either.
            flags |= O_WRONLY | O_CREAT | O_EXCL;
            break;
    }
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        error_ = ErrorOfErrno(errno);
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error_ = S_ISREG(status.st_mode) ? FileError::NoAccess : FileError::NotRegular;
        ::close(fd);
        return;
    }
    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
        error_ = FileError::NoAccess;
        ::close(fd);
        return;
    }
    handle_ = fd;
    error_ = FileError::None;
    identity_ = {static_cast<std::uint64_t>(status.st_dev),
                 static_cast<std::uint64_t>(status.st_ino)};
}

std::uint64_t RegularFile::Length() const {
    struct stat status {};
    if (!IsOpen() || ::fstat(Descriptor(handle_), &status) != 0 || status.st_size < 0)
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

std::ptrdiff_t RegularFile::Read(char* buffer, std::size_t size) {
    if (!IsOpen())
        return -1;
    for (;;) {
        const ssize_t got = ::read(Descriptor(handle_), buffer, size);
        if (got >= 0)
            return got;
        if (errno != EINTR)
            return -1;
    }
}

std::ptrdiff_t RegularFile::WriteSome(const char* data, std::size_t size) {
    for (;;) {
        const ssize_t put = ::write(Descriptor(handle_), data, size);
        if (put >= 0 || errno != EINTR)
            return put;
    }
}

bool RegularFile::Seek(std::uint64_t offset) {
    return IsOpen() && ::lseek(Descriptor(handle_), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool RegularFile::Truncate(std::uint64_t length) {
    return IsOpen() && ::ftruncate(Descriptor(handle_), static_cast<off_t>(length)) == 0 && Seek(0);
}

bool RegularFile::Sync() { return IsOpen() && ::fsync(Descriptor(handle_)) == 0; }

bool RegularFile::CloseDescriptor(std::intptr_t handle) {
    // On Linux the descriptor is gone even when close reports EINTR: never close it twice.
    return ::close(Descriptor(handle)) == 0 || errno == EINTR;
}

}  // namespace trelvo
