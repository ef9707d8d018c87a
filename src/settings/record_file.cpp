#include "settings/record_file.h"

#include <cmath>

namespace trelvo {

RecordFile::RecordFile(const std::string& path) {
    file_ = std::fopen(path.c_str(), "r+b");
    if (!file_)
        file_ = std::fopen(path.c_str(), "w+b");
}

RecordFile::~RecordFile() {
    if (file_)
        std::fclose(file_);
}

std::uint64_t RecordFile::Length() const {
    if (!file_ || std::fseek(file_, 0, SEEK_END) != 0)
        return 0;
    const long length = std::ftell(file_);
    return length < 0 ? 0 : static_cast<std::uint64_t>(length);
}

std::string RecordFile::ReadRecord1(std::size_t recordSize) {
    std::string record(recordSize, '\0');
    if (file_ && std::fseek(file_, 0, SEEK_SET) == 0) {
        const std::size_t got = std::fread(record.data(), 1, recordSize, file_);
        (void)got;  // a short file leaves the zero bytes in place
    }
    return record;
}

bool RecordFile::WriteRecord1(std::string_view record) {
    if (!file_ || std::fseek(file_, 0, SEEK_SET) != 0)
        return false;
    return std::fwrite(record.data(), 1, record.size(), file_) == record.size() &&
           std::fflush(file_) == 0;
}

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
