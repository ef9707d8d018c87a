#include "formats/text_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace trelvo {
namespace {

constexpr std::size_t kMinBufferSize = 4096;

}  // namespace

TextLineReader::TextLineReader(const std::string& path, BlankLinesAtEnd blanks,
                               std::size_t maxLineBytes)
    : TextLineReader(RegularFile(path, RegularFile::Access::Read), blanks, maxLineBytes) {}

TextLineReader::TextLineReader(RegularFile file, BlankLinesAtEnd blanks, std::size_t maxLineBytes)
    : file_(std::move(file)), blanks_(blanks), maxLineBytes_(maxLineBytes) {
    if (!file_.IsOpen())
        return;
    // A small file needs no more than its own size (the +1 meets its end in the same read).
    bufferSize_ = static_cast<std::size_t>(
        std::clamp<std::uint64_t>(file_.Length() + 1, kMinBufferSize, kTextBufferSize));
    buffer_.resize(bufferSize_);
    // The first read finds the mark, so that a writer can take the encoding before any line.
    Refill();
}

std::ptrdiff_t TextLineReader::ReadPiece() {
    if (!started_) {
        started_ = true;
        const std::ptrdiff_t got = file_.Read(buffer_.data(), bufferSize_);
        if (got <= 0)
            return got;
        const std::string_view first(buffer_.data(), static_cast<std::size_t>(got));
        encoding_ = EncodingOfMark(first);
        if (encoding_ == TextEncoding::Bytes)
            return got;
        raw_ = std::make_unique_for_overwrite<char[]>(bufferSize_);
        decoder_.emplace(encoding_);
        const std::string rest(first.substr(MarkOf(encoding_).size()));
        buffer_.clear();
        decoder_->Decode(rest, buffer_);
        if (!buffer_.empty())
            return static_cast<std::ptrdiff_t>(buffer_.size());
        // Only the mark (or a single unit's first byte) so far: read on.
    }
    if (!decoder_)
        return file_.Read(buffer_.data(), bufferSize_);
    for (;;) {
        const std::ptrdiff_t got = file_.Read(raw_.get(), bufferSize_);
        if (got < 0)
            return got;
        buffer_.clear();
        if (got == 0) {
            if (!decoder_->Finish(buffer_)) {
                oddUtf16Length_ = true;
                return -1;
            }
            return static_cast<std::ptrdiff_t>(buffer_.size());
        }
        decoder_->Decode({raw_.get(), static_cast<std::size_t>(got)}, buffer_);
        if (!buffer_.empty())
            return static_cast<std::ptrdiff_t>(buffer_.size());
    }
}

bool TextLineReader::Refill() {
    if (eof_ || failed_)
        return false;
    begin_ = 0;
    end_ = 0;
    noLineFeedInBuffer_ = false;
    const std::ptrdiff_t got = ReadPiece();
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

bool TextLineReader::RefuseLongLine() {
    lineTooLong_ = true;
    failed_ = true;
    return false;
}

bool TextLineReader::Append(std::string& line, const char* data, std::size_t size) {
    if (size > maxLineBytes_ - line.size())
        return RefuseLongLine();
    line.append(data, size);
    return true;
}

const char* TextLineReader::FindLineEnd(const char* data, std::size_t size) {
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

bool TextLineReader::ReadAnyLine(std::string_view& line) {
    line = {};
    if (!file_.IsOpen() || failed_)
        return false;
    // A line within one read is viewed where it lies; only one that straddles reads is copied.
    bool started = false;  // the line began in an earlier read: it is in pieces_
    pieces_.clear();
    for (;;) {
        if (begin_ >= end_) {
            if (!Refill())
                break;
            continue;
        }
        const char* data = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const char* ending = FindLineEnd(data, available);
        if (!ending) {
            if (!Append(pieces_, data, available))
                return false;
            begin_ = end_;
            started = true;
            continue;
        }
        const auto size = static_cast<std::size_t>(ending - data);
        if (started) {
            if (!Append(pieces_, data, size))
                return false;
            line = pieces_;
        } else {
            if (size > maxLineBytes_)
                return RefuseLongLine();
            line = std::string_view(data, size);
        }
        begin_ += size + 1;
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
    line = pieces_;
    return started && !failed_;
}

ReadFailureKind TextLineReader::FailureKind() const {
    if (lineTooLong_)
        return ReadFailureKind::LineTooLong;
    return oddUtf16Length_ ? ReadFailureKind::OddUtf16Length : ReadFailureKind::ReadError;
}

bool TextLineReader::ReadLine(std::string& line) {
    std::string_view view;
    const bool read = ReadLine(view);
    line.assign(view);
    return read;
}

bool TextLineReader::ReadLine(std::string_view& line) {
    line = {};
    if (heldBlankLines_ > 0) {
        --heldBlankLines_;
        return true;
    }
    if (holdingLine_) {
        holdingLine_ = false;
        line = heldLine_;
        return true;
    }
    if (!ReadAnyLine(line))
        return false;
    if (!line.empty() || blanks_ == BlankLinesAtEnd::Kept)
        return true;
    // An empty line is a line only when a line that is not empty follows the run it opens; a
    // failure within the run gives the run back first, so the failure keeps its own line.
    std::uint64_t run = 1;
    std::string_view next;
    while (ReadAnyLine(next)) {
        if (!next.empty()) {
            heldLine_.assign(next);
            holdingLine_ = true;
            heldBlankLines_ = run - 1;
            return true;
        }
        ++run;
    }
    if (!failed_)
        return false;
    heldBlankLines_ = run - 1;
    return true;
}

TextLineWriter::TextLineWriter(RegularFile file, TextEncoding encoding)
    : TextLineWriter(OutputFile(std::move(file)), encoding) {}

TextLineWriter::TextLineWriter(OutputFile output, TextEncoding encoding)
    : output_(std::move(output)), encoding_(encoding) {
    if (!output_.IsOpen())
        return;
    buffer_ = std::make_unique_for_overwrite<char[]>(kTextBufferSize);
    const std::string_view mark = MarkOf(encoding_);
    std::copy(mark.begin(), mark.end(), buffer_.get());  // no mark: nothing (memcpy of null)
    used_ = mark.size();
}

TextLineWriter::TextLineWriter(const std::string& path, Overwrite overwrite, TextEncoding encoding)
    : TextLineWriter(
          OutputFile(path, overwrite == Overwrite::Allowed ? Replace::Existing : Replace::Never),
          encoding) {}

TextLineWriter::~TextLineWriter() { output_.Discard(); }

bool TextLineWriter::Flush() {
    if (used_ > 0 && !failed_ && !output_.Write(buffer_.get(), used_))
        failed_ = true;
    used_ = 0;
    return !failed_;
}

bool TextLineWriter::WriteBytes(std::string_view bytes) {
    if (used_ + bytes.size() > kTextBufferSize && !Flush())
        return false;
    if (bytes.size() > kTextBufferSize) {
        failed_ = !output_.Write(bytes.data(), bytes.size());
        return !failed_;
    }
    std::copy(bytes.begin(), bytes.end(), buffer_.get() + used_);
    used_ += bytes.size();
    return true;
}

bool TextLineWriter::WriteLine(std::string_view line) {
    if (!output_.IsOpen() || failed_)
        return false;
    if (encoding_ == TextEncoding::Bytes)
        return WriteBytes(line) && WriteBytes("\r\n");
    encoded_.clear();
    AppendUtf8AsUtf16(line, encoding_, encoded_);
    AppendUtf8AsUtf16("\r\n", encoding_, encoded_);
    return WriteBytes(encoded_);
}

char* TextLineWriter::LineRoom(std::size_t size) {
    constexpr std::size_t kEnding = 2;
    if (!output_.IsOpen() || failed_ || encoding_ != TextEncoding::Bytes ||
        size > kTextBufferSize - kEnding)
        return nullptr;
    if (used_ + size + kEnding > kTextBufferSize && !Flush())
        return nullptr;
    return buffer_.get() + used_;
}

void TextLineWriter::EndLine(char* end) {
    *end++ = '\r';
    *end++ = '\n';
    used_ = static_cast<std::size_t>(end - buffer_.get());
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

std::vector<std::string> SplitTextLines(std::string_view text, BlankLinesAtEnd blanks) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t ending = text.find_first_of("\r\n", start);
        if (ending == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, ending - start));
        start = ending + 1;
        if (text[ending] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    if (blanks == BlankLinesAtEnd::Dropped) {
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
    }
    return lines;
}

}  // namespace trelvo
