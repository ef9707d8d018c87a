#pragma once
// The settings files: fixed-length records, of which only record 1 (the file's first bytes)
// is used. Numbers in them are little-endian.

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/file_access.h"

namespace trelvo {

class RecordFile {
public:
    // Opens path for reading and writing, creating it empty when missing. IsOpen() is false
    // when that is impossible (a folder without write access, or a name that is a folder or a
    // FIFO, for instance).
    explicit RecordFile(const std::string& path);

    bool IsOpen() const { return file_.IsOpen(); }
    std::uint64_t Length() const { return file_.Length(); }
    // Record 1 of recordSize bytes; bytes beyond the file's end read as zero.
    std::string ReadRecord1(std::size_t recordSize);
    // Overwrites the file's first bytes with record; the bytes after them are left alone.
    // False when the write fails.
    bool WriteRecord1(std::string_view record);
    // Cuts the file to its first length bytes; false when that fails.
    bool CutTo(std::uint64_t length);

private:
    RegularFile file_;
};

// A file holds one record when its length divided by recordSize, rounded halves to even,
// is exactly 1.
bool HoldsOneRecord(std::uint64_t length, std::size_t recordSize);

// Little-endian 16-bit fields.
void PutInt16(std::string& record, std::size_t offset, std::int16_t value);
std::int16_t GetInt16(std::string_view record, std::size_t offset);

}  // namespace trelvo
