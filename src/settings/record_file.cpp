#include "settings/record_file.h"

#include <cmath>

namespace trelvo {

RecordFile::RecordFile(const std::string& path) : file_(path, RegularFile::Access::Update) {}

std::string RecordFile::ReadRecord1(std::size_t recordSize) {
    std::string record(recordSize, '\0');
    if (!file_.Seek(0))
        return record;
    // A short file leaves the zero bytes in place.
    std::size_t filled = 0;
    while (filled < recordSize) {
        const std::ptrdiff_t got = file_.Read(record.data() + filled, recordSize - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return record;
}

bool RecordFile::WriteRecord1(std::string_view record) {
    return file_.Seek(0) && file_.Write(record.data(), record.size());
}

bool RecordFile::CutTo(std::uint64_t length) { return file_.Truncate(length); }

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
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace trelvo
