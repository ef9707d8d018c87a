#pragma once
// The settings files: fixed-length records, of which only record 1 (the file's first bytes)
// is used. Numbers in them are little-endian.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_access.h"

namespace trelvo {

class RecordFile {
public:
    // Opens path for reading when it exists. IsOpen() is false when the name is taken by
    // something that cannot be read as a regular file (a folder or a FIFO, for instance, or a
    // file without read access) or path is empty; a missing file counts as open and empty.
    explicit RecordFile(const std::string& path);

    bool IsOpen() const { return usable_; }
    std::uint64_t Length() const { return file_.Length(); }
    // Record 1 of recordSize bytes; bytes beyond the file's end read as zero.
    std::string ReadRecord1(std::size_t recordSize);
    // Writes record over the file's first bytes, creating the file when missing; the bytes after
    // them are kept, and nothing shortens the file. The new content replaces the old in one step
    // (OutputFile), so a crash leaves one or the other whole; a file reached through a link is
    // written through it. False when the write fails.
    bool WriteRecord1(std::string_view record);

private:
    std::string path_;
    RegularFile file_;
    bool usable_ = false;
};

// A file holds one record when its length divided by recordSize, rounded halves to even,
// is exactly 1.
bool HoldsOneRecord(std::uint64_t length, std::size_t recordSize);

// Little-endian 16-bit fields.
void PutInt16(std::string& record, std::size_t offset, std::int16_t value);
std::int16_t GetInt16(std::string_view record, std::size_t offset);

}  // namespace trelvo
