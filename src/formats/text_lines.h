#pragma once
// Single-byte text files, line by line. A line ends at CR LF or at a lone CR; a lone LF stays
// in the line (formats that end lines at LF too ask for it). A last line without an ending is
// read; a file that ends with an ending has no empty line after it; an empty file has no lines.
// Every written line ends with CR LF. Bytes pass through unchanged. Both classes stream through a
// fixed buffer, so memory does not grow with the file beyond the longest line, and only regular
// files are opened (file_access.h).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/file_access.h"
#include "formats/output_file.h"

namespace trelvo {

// The longest line a subtitle file may hold: far beyond any real subtitle, small enough that
// an endless input without a line break fails early instead of exhausting memory.
inline constexpr std::size_t kMaxSubtitleLineBytes = std::size_t{8} * 1024 * 1024;
// For files whose readers bound their lines another way.
inline constexpr std::size_t kUnboundedLines = static_cast<std::size_t>(-1);
// The buffer of both classes: large enough that a line rarely straddles two reads, small
// enough to stay in cache.
inline constexpr std::size_t kTextBufferSize = std::size_t{256} * 1024;

// Which bytes end a line when reading.
enum class LineEnds {
    CrOrCrLf,   // CR LF or a lone CR; a lone LF stays in the line
    AnyEnding,  // CR LF, a lone CR or a lone LF
};

class TextLineReader {
public:
    // Opens path for reading. A line longer than maxLineBytes ends the reading as a failure.
    explicit TextLineReader(const std::string& path, LineEnds ends = LineEnds::CrOrCrLf,
                            std::size_t maxLineBytes = kMaxSubtitleLineBytes);
    // Reads a file opened already (IsOpen() is then the file's).
    explicit TextLineReader(RegularFile file, LineEnds ends = LineEnds::CrOrCrLf,
                            std::size_t maxLineBytes = kMaxSubtitleLineBytes);
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    // Why the file could not be opened.
    FileError OpenError() const { return file_.Error(); }
    const RegularFile& File() const { return file_; }
    // Stores the next line (without its ending) in line; false at the end of the file, on a
    // read error or at a line longer than the bound (Failed() tells those two apart from the
    // end, LineTooLong() the last one).
    bool ReadLine(std::string& line);
    bool Failed() const { return failed_; }
    bool LineTooLong() const { return lineTooLong_; }

private:
    bool Refill();
    // Appends to line unless that passes the bound, which then fails the reading.
    bool Append(std::string& line, const char* data, std::size_t size);
    // The first line-ending byte in data, or nullptr.
    const char* FindLineEnd(const char* data, std::size_t size);

    RegularFile file_;
    LineEnds ends_;
    std::size_t maxLineBytes_;
    std::size_t bufferSize_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool lineTooLong_ = false;
    bool skipLineFeed_ = false;        // the last line ended with a CR at the end of a buffer
    bool noLineFeedInBuffer_ = false;  // the rest of the buffer holds no LF
};

// Whether a writer may replace an existing file.
enum class Overwrite { Allowed, Refused };

// Writes through an OutputFile: the target keeps its earlier content until Close() puts the
// new one in its place, so a run that is killed or never closes the writer leaves it whole.
class TextLineWriter {
public:
    // Writes into file, opened already; Close() only closes it.
    explicit TextLineWriter(RegularFile file);
    // Writes into output (normally a temporary file for its target).
    explicit TextLineWriter(OutputFile output);
    // Writes for path, replacing it on Close(); with Overwrite::Refused an existing path is left
    // alone (the writer does not open, or Close() fails when the name was taken meanwhile).
    explicit TextLineWriter(const std::string& path, Overwrite overwrite = Overwrite::Allowed);
    // Without Close(), what was written is dropped.
    ~TextLineWriter();
    TextLineWriter(const TextLineWriter&) = delete;
    TextLineWriter& operator=(const TextLineWriter&) = delete;

    bool IsOpen() const { return output_.IsOpen(); }
    FileError OpenError() const { return output_.Error(); }
    const RegularFile& File() const { return output_.File(); }
    // Appends line and CR LF; false once any write has failed.
    bool WriteLine(std::string_view line);
    // Flushes, and puts what was written in the target's place; false, leaving the target as
    // it was, when any write failed or the file cannot be put there.
    bool Close();

private:
    bool Flush();

    OutputFile output_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// The lines of a whole text held in memory, by the same rules as TextLineReader.
std::vector<std::string> SplitTextLines(std::string_view text);

}  // namespace trelvo
