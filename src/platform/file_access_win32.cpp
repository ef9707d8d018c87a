/*
 * Opens files by the program's single-byte names through the wide-character C runtime and keeps
 * only regular disk files, recording each one's volume serial number and file index as its
 * identity. The constructor sets error_ to say why an open failed. On success it stores the
 * runtime descriptor, widened to std::intptr_t, in handle_. The other methods narrow handle_ back
 * with Descriptor and work on that descriptor. Sync reaches the native handle behind it.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "platform/file_access.h"
#include "platform/wide_names_win32.h"

namespace trelvo {
namespace {

// Exists comes from CreateNew (_O_EXCL) meeting a taken name; every errno other than ENOENT and
// EEXIST becomes NoAccess.
FileError ErrorOfErrno(int error) {
    switch (error) {
        case ENOENT:
            return FileError::Missing;
        case EEXIST:
            return FileError::Exists;
        default:
            return FileError::NoAccess;
    }
}

// handle_ only ever receives an int descriptor, so narrowing it back loses nothing.
int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

// An empty path opens nothing and returns before any member is set.
RegularFile::RegularFile(const std::string& path, Access access) {
    if (path.empty())
        return;
    // _O_BINARY stops CR/LF translation; _O_NOINHERIT keeps the descriptor from child processes.
    int flags = _O_BINARY | _O_NOINHERIT;
    switch (access) {
        case Access::Read:
            flags |= _O_RDONLY;
            break;
        // Without _O_TRUNC, Update creates a missing file but keeps an existing file's bytes.
        case Access::Update:
            flags |= _O_RDWR | _O_CREAT;
            break;
        case Access::CreateNew:
            flags |= _O_WRONLY | _O_CREAT | _O_EXCL;
            break;
    }
    const std::wstring wide = WideName(path);
    // The permission argument matters only when _O_CREAT makes the file, which then stays
    // writable.
    const int fd = ::_wopen(wide.c_str(), flags, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        // Opening a folder fails with EACCES on Windows; tell it apart afterwards.
        struct _stat64 status {};
        // Example: opening a folder fails with EACCES, but the stat succeeds without _S_IFREG, so
        // the result is NotRegular, not NoAccess.
        error_ = ::_wstat64(wide.c_str(), &status) == 0 && !(status.st_mode & _S_IFREG)
                     ? FileError::NotRegular
                     : ErrorOfErrno(errno);
        return;
    }
    struct _stat64 status {};
    BY_HANDLE_FILE_INFORMATION info{};
    const auto native = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    // A device such as a console opens but is not FILE_TYPE_DISK. The descriptor is closed before
    // returning so a refused open keeps nothing.
    if (::_fstat64(fd, &status) != 0 || !(status.st_mode & _S_IFREG) ||
        ::GetFileType(native) != FILE_TYPE_DISK || !::GetFileInformationByHandle(native, &info)) {
        error_ = FileError::NotRegular;
        ::_close(fd);
        return;
    }
    handle_ = fd;
    error_ = FileError::None;
    // The index is high << 32 | low; high 1 and low 5 give 0x100000005.
    identity_ = {info.dwVolumeSerialNumber,
                 (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::uint64_t RegularFile::Length() const {
    struct _stat64 status {};
    // A closed file or a failed stat reads as length 0, the same as an empty file.
    if (!IsOpen() || ::_fstat64(Descriptor(handle_), &status) != 0 || status.st_size < 0)
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

std::ptrdiff_t RegularFile::Read(char* buffer, std::size_t size) {
    if (!IsOpen())
        return -1;
    // The runtime takes an unsigned count, so a request is capped at 0x40000000 bytes and larger
    // ones return at most that many.
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    return ::_read(Descriptor(handle_), buffer, chunk);
}

std::ptrdiff_t RegularFile::WriteSome(const char* data, std::size_t size) {
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    return ::_write(Descriptor(handle_), data, chunk);
}

bool RegularFile::Seek(std::uint64_t offset) {
    return IsOpen() &&
           ::_lseeki64(Descriptor(handle_), static_cast<__int64>(offset), SEEK_SET) >= 0;
}

bool RegularFile::Truncate(std::uint64_t length) {
    // _chsize_s cuts the file or extends it with zeros; the position then moves to the start.
    return IsOpen() && ::_chsize_s(Descriptor(handle_), static_cast<__int64>(length)) == 0 &&
           Seek(0);
}

bool RegularFile::Sync() {
    // The runtime descriptor has no flush of its own, so its native handle is flushed.
    return IsOpen() &&
           ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(Descriptor(handle_)))) != 0;
}

bool RegularFile::CloseDescriptor(std::intptr_t handle) {
    return ::_close(Descriptor(handle)) == 0;
}

}  // namespace trelvo
