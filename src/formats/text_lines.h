#pragma once
// Text files, line by line. A line ends at CR LF, at a lone CR or at a lone LF, as files made on
// any system end them. A last line without an ending is read; a file that ends with an ending
// has no empty line after it; an empty file has no lines. Empty lines at the very end of a file
// (as many editors save them) are dropped unless asked for; anywhere else they are lines.
// Every written line ends with CR LF. Bytes pass through unchanged, except in a file that starts
// with a UTF-16 mark: its lines are read as UTF-8 and a writer asked for UTF-16 writes the mark
// and its lines in that form again. Both classes stream through a fixed buffer, so memory does
// not grow with the file beyond the longest line, and only regular files are opened
// (file_access.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/read_failure.h"
#include "formats/utf16_text.h"
#include "platform/file_access.h"
#include "platform/output_file.h"

namespace trelvo {

// The longest line a subtitle file may hold: far beyond any real subtitle, small enough that
// an endless input without a line break fails early instead of exhausting memory.
inline constexpr std::size_t kMaxSubtitleLineBytes = std::size_t{8} * 1024 * 1024;
// For files whose readers bound their lines another way.
inline constexpr std::size_t kUnboundedLines = static_cast<std::size_t>(-1);
// The buffer of both classes: large enough that a line rarely straddles two reads, small
// enough to stay in cache.
inline constexpr std::size_t kTextBufferSize = std::size_t{256} * 1024;

// What a reader does with the empty lines that only empty lines follow.
enum class BlankLinesAtEnd {
    Dropped,  // subtitle files: they are no entries
    Kept,     // files whose lines count by position
};

class TextLineReader {
public:
    // Opens path for reading. A line longer than maxLineBytes (as read: UTF-8 for a UTF-16
    // file) ends the reading as a failure.
    explicit TextLineReader(const std::string& path,
                            BlankLinesAtEnd blanks = BlankLinesAtEnd::Dropped,
                            std::size_t maxLineBytes = kMaxSubtitleLineBytes);
    // Reads a file opened already (IsOpen() is then the file's).
    explicit TextLineReader(RegularFile file, BlankLinesAtEnd blanks = BlankLinesAtEnd::Dropped,
                            std::size_t maxLineBytes = kMaxSubtitleLineBytes);
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    // Why the file could not be opened.
    FileError OpenError() const { return file_.Error(); }
    const RegularFile& File() const { return file_; }
    // Stores the next line (without its ending) in line; false at the end of the file, on a
    // read error, at a line longer than the bound or at a UTF-16 file's odd last byte
    // (Failed() tells those apart from the end, LineTooLong() and OddUtf16Length() which).
    bool ReadLine(std::string& line);
    // The same without a copy: line views the reader's own memory and stays valid until the
    // next call.
    bool ReadLine(std::string_view& line);
    bool Failed() const { return failed_; }
    bool LineTooLong() const { return lineTooLong_; }
    bool OddUtf16Length() const { return oddUtf16Length_; }
    // Why the reading stopped short of the end, once Failed(): LineTooLong, OddUtf16Length or
    // ReadError.
    ReadFailureKind FailureKind() const;
    // How the file holds its text (its mark), known from the opening on.
    TextEncoding Encoding() const { return encoding_; }

private:
    bool ReadAnyLine(std::string_view& line);
    bool Refill();
    // Reads the next piece of the file into buffer_, decoded when the file is UTF-16; the
    // count of bytes now in buffer_, 0 at the end, -1 on failure.
    std::ptrdiff_t ReadPiece();
    // Fails the reading at a line past the bound; false.
    bool RefuseLongLine();
    // Appends to line unless that passes the bound, which then fails the reading.
    bool Append(std::string& line, const char* data, std::size_t size);
    // The first line-ending byte in data, or nullptr.
    const char* FindLineEnd(const char* data, std::size_t size);

    RegularFile file_;
    BlankLinesAtEnd blanks_;
    std::size_t maxLineBytes_;
    std::size_t bufferSize_ = 0;
    std::string buffer_;
    std::unique_ptr<char[]> raw_;  // a UTF-16 file's bytes before decoding
    std::optional<Utf16Decoder> decoder_;
    TextEncoding encoding_ = TextEncoding::Bytes;
    bool started_ = false;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string pieces_;                // a line that straddles two reads, gathered
    std::uint64_t heldBlankLines_ = 0;  // empty lines read ahead that a later line makes lines
    std::string heldLine_;              // the line that ended the run of them
    bool holdingLine_ = false;
    bool eof_ = false;
    bool failed_ = false;
    bool lineTooLong_ = false;
    bool oddUtf16Length_ = false;
    bool skipLineFeed_ = false;        // the last line ended with a CR at the end of a buffer
    bool noLineFeedInBuffer_ = false;  // the rest of the buffer holds no LF
};

// Whether a writer may replace an existing file.
enum class Overwrite { Allowed, Refused };

// Writes through an OutputFile: the target keeps its earlier content until Close() puts the
// new one in its place, so a run that is killed or never closes the writer leaves it whole.
class TextLineWriter {
public:
    // Writes into file, opened already; Close() only closes it. Lines in UTF-8 are written as
    // UTF-16 after its mark when encoding asks for it (so with the other constructors).
    explicit TextLineWriter(RegularFile file, TextEncoding encoding = TextEncoding::Bytes);
    // Writes into output (normally a temporary file for its target).
    explicit TextLineWriter(OutputFile output, TextEncoding encoding = TextEncoding::Bytes);
    // Writes for path, replacing it on Close(); with Overwrite::Refused an existing path is left
    // alone (the writer does not open, or Close() fails when the name was taken meanwhile).
    explicit TextLineWriter(const std::string& path, Overwrite overwrite = Overwrite::Allowed,
                            TextEncoding encoding = TextEncoding::Bytes);
    // Without Close(), what was written is dropped.
    ~TextLineWriter();
    TextLineWriter(const TextLineWriter&) = delete;
    TextLineWriter& operator=(const TextLineWriter&) = delete;

    bool IsOpen() const { return output_.IsOpen(); }
    FileError OpenError() const { return output_.Error(); }
    const RegularFile& File() const { return output_.File(); }
    // Appends line and CR LF; false once any write has failed.
    bool WriteLine(std::string_view line);
    // Room for a line of up to size bytes straight in the writer's buffer, to be ended by
    // EndLine; nullptr when the line must go through WriteLine instead (UTF-16 output, a line
    // larger than the buffer) and once any write has failed.
    char* LineRoom(std::size_t size);
    // Ends the line written into LineRoom's room at end, adding CR LF.
    void EndLine(char* end);
    // Flushes, and puts what was written in the target's place; false, leaving the target as
    // it was, when any write failed or the file cannot be put there.
    bool Close();

private:
    bool Flush();
    bool WriteBytes(std::string_view bytes);

    OutputFile output_;
    TextEncoding encoding_;
    std::string encoded_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// The lines of a whole text held in memory, by the same rules as TextLineReader (the bytes
// as they are: no mark is looked for).
std::vector<std::string> SplitTextLines(std::string_view text,
                                        BlankLinesAtEnd blanks = BlankLinesAtEnd::Dropped);

}  // namespace trelvo
