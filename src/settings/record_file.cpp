/*
 * Reads and rewrites the first fixed-size record of a settings file, and supplies a record-count
 * check and little-endian 16-bit field helpers. The constructor opens the file for reading and
 * decides whether it is usable. ReadRecord1 reads from that handle. WriteRecord1 builds the whole
 * new content in an OutputFile: the record, then the old file's bytes past it. It then closes the
 * read handle, commits, and reopens the file, so the handle always reflects what is on disk.
 */
#include "settings/record_file.h"

#include <cmath>
#include <memory>

#include "platform/output_file.h"

namespace trelvo {

namespace {

// Copies the rest of from, from its current position, to the end of to.
bool CopyRest(RegularFile& from, RegularFile& to) {
    // A 64 KiB buffer; for_overwrite leaves it uninitialised, since each Read fills the part that
    // is then written.
    constexpr std::size_t kChunk = std::size_t{64} * 1024;
    const auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
    for (;;) {
        const std::ptrdiff_t got = from.Read(chunk.get(), kChunk);
        // A negative count is a read error (false); zero is the end of the file (true).
        if (got <= 0)
            return got == 0;
        if (!to.Write(chunk.get(), static_cast<std::size_t>(got)))
            return false;
    }
}

}  // namespace

RecordFile::RecordFile(const std::string& path)
    : path_(path), file_(path, RegularFile::Access::Read) {
    // A missing file under a non-empty name is usable, so that WriteRecord1 can create it; an
    // empty path never is.
    usable_ = file_.IsOpen() || (!path.empty() && file_.Error() == FileError::Missing);
}

std::string RecordFile::ReadRecord1(std::size_t recordSize) {
    std::string record(recordSize, '\0');
    // When the seek fails the record comes back as all zeros.
    if (!file_.Seek(0))
        return record;
    // A short file leaves the zero bytes in place.
    std::size_t filled = 0;
    while (filled < recordSize) {
        // Reads may return fewer bytes than asked, so the loop continues until the record is full
        // or the file ends.
        const std::ptrdiff_t got = file_.Read(record.data() + filled, recordSize - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return record;
}

bool RecordFile::WriteRecord1(std::string_view record) {
    if (!usable_)
        return false;
    OutputFile output(path_, Replace::Existing);
    if (!output.IsOpen() || !output.File().Write(record.data(), record.size()))
        return false;
    // The tail is copied only when the old file is longer than the record: with 300 bytes and a
    // 100-byte record, the copy starts at offset 100 and appends 200 bytes. A missing file has no
    // tail. On failure, Commit is never reached.
    if (file_.IsOpen() && file_.Length() > record.size() &&
        !(file_.Seek(record.size()) && CopyRest(file_, output.File())))
        return false;
    // Windows replaces no file that is open; later reads see what was written.
    file_.Close();
    const bool committed = output.Commit();
    // The file is reopened even when the commit failed, so the handle then sees the old content
    // again.
    file_ = RegularFile(path_, RegularFile::Access::Read);
    return committed;
}

// With recordSize 100, a length of 149 gives 1.49, which rounds to 1 (true). A length of 150 gives
// 1.5, which rounds to 2 (false), and 50 gives 0.5, which rounds to 0 (false).
bool HoldsOneRecord(std::uint64_t length, std::size_t recordSize) {
    const double records =
        std::nearbyint(static_cast<double>(length) / static_cast<double>(recordSize));
    return records == 1.0;
}

void PutInt16(std::string& record, std::size_t offset, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    record[offset] = static_cast<char>(bits & 0xFF);
    record[offset + 1] = static_cast<char>(bits >> 8);
}

std::int16_t GetInt16(std::string_view record, std::size_t offset) {
    const auto low = static_cast<unsigned char>(record[offset]);
    const auto high = static_cast<unsigned char>(record[offset + 1]);
    // The bytes combine low first: 0xFE then 0xFF give 0xFFFE, which is read back as -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace trelvo
