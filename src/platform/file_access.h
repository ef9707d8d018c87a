#pragma once
// The one way the program opens files. Only regular files are ever opened: a folder, a FIFO,
// a device or a socket is refused at the open itself (never by a test of the name before it,
// which another program could change in between), and opening never blocks on them. An output
// is emptied only once it is known not to be one of the files being read, whatever names or
// links lead to it (output_file.h).
// One header; the platform's half lives in file_access_posix.cpp or file_access_win32.cpp.

#include <cstddef>
#include <cstdint>
#include <string>

namespace trelvo {

enum class FileError {
    None,
    Missing,      // no file (or no folder on the way) of that name
    NotRegular,   // a folder, FIFO, device or socket
    NoAccess,     // permissions, a read-only medium, or any other refusal of the system
    SameAsInput,  // an output that is one of the inputs under another name
    Exists,       // a new file was asked for and the name is taken
};

// Which file an open handle reaches, whatever name led to it: device and inode on POSIX,
// volume serial number and file index on Windows.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// An open regular file, closed by the destructor. Moves, never copies.
class RegularFile {
public:
    enum class Access {
        Read,       // reading only; the file must exist
        Update,     // reading and writing, created empty when missing; opening never empties it
        CreateNew,  // writing a file created by this open; refused (Exists) when the name exists
    };

    RegularFile() = default;
    // Opens path; IsOpen() tells whether that worked and Error() why not. An empty path is
    // Missing.
    RegularFile(const std::string& path, Access access);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return handle_ != kClosed; }
    FileError Error() const { return error_; }
    FileIdentity Identity() const { return identity_; }
    // True when both are open and reach the same file.
    bool SameFileAs(const RegularFile& other) const;

    // The file's length in bytes now; 0 when closed or unknown.
    std::uint64_t Length() const;
    // Reads up to size bytes at the current position: the count read, 0 at the end, -1 on a
    // read error.
    std::ptrdiff_t Read(char* buffer, std::size_t size);
    // Writes all size bytes at the current position; false on any failure (a full disk, too).
    bool Write(const char* data, std::size_t size);
    // Moves the current position to offset bytes from the start.
    bool Seek(std::uint64_t offset);
    // Cuts the file to length bytes and moves the position to its start.
    bool Truncate(std::uint64_t length);
    // Flushes what was written to the disk itself; false on failure.
    bool Sync();
    // Closes the file; false when the system reports a failure (a deferred write error).
    bool Close();

private:
    // The open file as an integer: a descriptor, of the system on POSIX, of the C runtime on
    // Windows; -1 is none on both.
    static constexpr std::intptr_t kClosed = -1;

    // One write of the system's: the count written, 0 or less on failure.
    std::ptrdiff_t WriteSome(const char* data, std::size_t size);
    // Closes an open descriptor; false when the system reports a failure.
    static bool CloseDescriptor(std::intptr_t handle);

    std::intptr_t handle_ = kClosed;
    FileError error_ = FileError::Missing;
    FileIdentity identity_;
};

}  // namespace trelvo
