#include "formats/text_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace trelvo {
namespace {

constexpr std::size_t kMinBufferSize = 4096;

}  // namespace

TextLineReader::TextLineReader(const std::string& path, LineEnds ends, std::size_t maxLineBytes)
    : TextLineReader(RegularFile(path, RegularFile::Access::Read), ends, maxLineBytes) {}

TextLineReader::TextLineReader(RegularFile file, LineEnds ends, std::size_t maxLineBytes)
    : file_(std::move(file)), ends_(ends), maxLineBytes_(maxLineBytes) {
    if (!file_.IsOpen())
        return;
    // A small file needs no more than its own size (the +1 meets its end in the same read).
    bufferSize_ = static_cast<std::size_t>(
        std::clamp<std::uint64_t>(file_.Length() + 1, kMinBufferSize, kTextBufferSize));
    buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize_);
}

bool TextLineReader::Refill() {
    if (eof_ || failed_)
        return false;
    begin_ = 0;
    end_ = 0;
    noLineFeedInBuffer_ = false;
    const std::ptrdiff_t got = file_.Read(buffer_.get(), bufferSize_);
    if (got < 0)
        failed_ = true;
    else
        end_ = static_cast<std::size_t>(got);
    if (end_ == 0) {
        eof_ = true;
        return false;
    }
    if (skipLineFeed_ && buffer_[0] == '\n')
        begin_ = 1;
    skipLineFeed_ = false;
    return true;
}

bool TextLineReader::Append(std::string& line, const char* data, std::size_t size) {
    if (size > maxLineBytes_ - line.size()) {
        lineTooLong_ = true;
        failed_ = true;
        return false;
    }
    line.append(data, size);
    return true;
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
    if (!file_.IsOpen() || failed_)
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
            if (!Append(line, data, available))
                return false;
            begin_ = end_;
            started = true;
            continue;
        }
        if (!Append(line, data, static_cast<std::size_t>(ending - data)))
            return false;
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

TextLineWriter::TextLineWriter(RegularFile file) : TextLineWriter(OutputFile(std::move(file))) {}

TextLineWriter::TextLineWriter(OutputFile output) : output_(std::move(output)) {
    if (output_.IsOpen())
        buffer_ = std::make_unique_for_overwrite<char[]>(kTextBufferSize);
}

TextLineWriter::TextLineWriter(const std::string& path, Overwrite overwrite)
    : TextLineWriter(
          OutputFile(path, overwrite == Overwrite::Allowed ? Replace::Existing : Replace::Never)) {}

TextLineWriter::~TextLineWriter() { output_.Discard(); }

bool TextLineWriter::Flush() {
    if (used_ > 0 && !failed_ && !output_.File().Write(buffer_.get(), used_))
        failed_ = true;
    used_ = 0;
    return !failed_;
}

bool TextLineWriter::WriteLine(std::string_view line) {
    if (!output_.IsOpen() || failed_)
        return false;
    const std::size_t needed = line.size() + 2;
    if (used_ + needed > kTextBufferSize && !Flush())
        return false;
    if (needed > kTextBufferSize) {
        failed_ =
            !output_.File().Write(line.data(), line.size()) || !output_.File().Write("\r\n", 2);
        return !failed_;
    }
    std::memcpy(buffer_.get() + used_, line.data(), line.size());
    buffer_[used_ + line.size()] = '\r';
    buffer_[used_ + line.size() + 1] = '\n';
    used_ += needed;
    return true;
}

bool TextLineWriter::Close() {
    if (!output_.IsOpen())
        return !failed_;
    // A failed write may have left part of a line: the target keeps its earlier content.
    if (!Flush()) {
        output_.Discard();
        return false;
    }
    failed_ = !output_.Commit();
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

}  // namespace trelvo
