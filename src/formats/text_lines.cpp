#include "formats/text_lines.h"

#include <cstring>
#include <filesystem>

#include "platform/new_file.h"

namespace trelvo {
namespace {

// Large enough that a line rarely straddles two reads, small enough to stay in cache.
constexpr std::size_t kBufferSize = 256 * 1024;

}  // namespace

TextLineReader::TextLineReader(const std::string& path, LineEnds ends)
    : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "rb")), ends_(ends) {
    if (file_)
        buffer_ = std::make_unique<char[]>(kBufferSize);
}

TextLineReader::~TextLineReader() {
    if (file_)
        std::fclose(file_);
}

bool TextLineReader::Refill() {
    if (eof_ || failed_)
        return false;
    begin_ = 0;
    end_ = std::fread(buffer_.get(), 1, kBufferSize, file_);
    noLineFeedInBuffer_ = false;
    if (end_ < kBufferSize) {
        if (std::ferror(file_))
            failed_ = true;
        eof_ = true;
    }
    if (end_ > 0 && skipLineFeed_ && buffer_[0] == '\n')
        begin_ = 1;
    if (end_ > 0)
        skipLineFeed_ = false;
    return end_ > 0;
}

const char* TextLineReader::FindLineEnd(const char* data, std::size_t size) {
    if (ends_ == LineEnds::CrOrCrLf)
        return static_cast<const char*>(std::memchr(data, '\r', size));
    // The CR search stops at the LF found, and a buffer known to hold no LF is not searched
    // again: either search alone would run to the buffer's end on every line of a file that
    // never holds its byte.
    const char* lf = nullptr;
    if (!noLineFeedInBuffer_) {
        lf = static_cast<const char*>(std::memchr(data, '\n', size));
        noLineFeedInBuffer_ = lf == nullptr;
    }
    const std::size_t crSearch = lf ? static_cast<std::size_t>(lf - data) : size;
    const auto* cr = static_cast<const char*>(std::memchr(data, '\r', crSearch));
    return cr ? cr : lf;
}

bool TextLineReader::ReadLine(std::string& line) {
    line.clear();
    if (!file_)
        return false;
    bool started = false;  // some byte of this line (or its ending) has been consumed
    for (;;) {
        if (begin_ >= end_) {
            if (!Refill())
                return started && !failed_;
            continue;
        }
        const char* data = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const char* ending = FindLineEnd(data, available);
        if (!ending) {
            line.append(data, available);
            begin_ = end_;
            started = true;
            continue;
        }
        line.append(data, static_cast<std::size_t>(ending - data));
        begin_ += static_cast<std::size_t>(ending - data) + 1;
        if (*ending == '\n')
            return true;
        if (begin_ < end_) {
            if (buffer_[begin_] == '\n')
                ++begin_;
        } else {
            skipLineFeed_ = true;  // the LF of this CR LF, if any, opens the next buffer
        }
        return true;
    }
}

TextLineWriter::TextLineWriter(const std::string& path, Overwrite overwrite)
    : file_(path.empty()                      ? nullptr
            : overwrite == Overwrite::Allowed ? std::fopen(path.c_str(), "wb")
                                              : CreateNewFile(path)) {
    if (file_)
        buffer_ = std::make_unique<char[]>(kBufferSize);
}

TextLineWriter::~TextLineWriter() { Close(); }

bool TextLineWriter::Flush() {
    if (used_ > 0 && !failed_ && std::fwrite(buffer_.get(), 1, used_, file_) != used_)
        failed_ = true;
    used_ = 0;
    return !failed_;
}

bool TextLineWriter::WriteLine(std::string_view line) {
    if (!file_ || failed_)
        return false;
    const std::size_t needed = line.size() + 2;
    if (used_ + needed > kBufferSize && !Flush())
        return false;
    if (needed > kBufferSize) {
        failed_ = std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
                  std::fwrite("\r\n", 1, 2, file_) != 2;
        return !failed_;
    }
    std::memcpy(buffer_.get() + used_, line.data(), line.size());
    buffer_[used_ + line.size()] = '\r';
    buffer_[used_ + line.size() + 1] = '\n';
    used_ += needed;
    return true;
}

bool TextLineWriter::Close() {
    if (!file_)
        return !failed_;
    Flush();
    if (std::fclose(file_) != 0)
        failed_ = true;
    file_ = nullptr;
    return !failed_;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

bool IsPlainFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace trelvo
