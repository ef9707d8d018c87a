#pragma once
// Single-byte text files, line by line. A line ends at CR LF or at a lone CR; a lone LF stays
// in the line (formats that end lines at LF too ask for it). A last line without an ending is read;
// a file that ends with an ending has no empty line after it; an empty file has no lines. Every
// written line ends with CR LF. Bytes pass through unchanged. Both classes stream through a fixed
// buffer, so memory does not grow with the file.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {

// Which bytes end a line when reading.
enum class LineEnds {
    CrOrCrLf,   // CR LF or a lone CR; a lone LF stays in the line
    AnyEnding,  // CR LF, a lone CR or a lone LF
};

class TextLineReader {
public:
    // Opens path for reading; IsOpen() tells whether that worked.
    explicit TextLineReader(const std::string& path, LineEnds ends = LineEnds::CrOrCrLf);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Stores the next line (without its ending) in line; false at the end of the file or on a
    // read error (Failed() tells which).
    bool ReadLine(std::string& line);
    bool Failed() const { return failed_; }

private:
    bool Refill();
    // The first line-ending byte in data, or nullptr.
    const char* FindLineEnd(const char* data, std::size_t size);

    std::FILE* file_ = nullptr;
    LineEnds ends_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool skipLineFeed_ = false;        // the last line ended with a CR at the end of a buffer
    bool noLineFeedInBuffer_ = false;  // the rest of the buffer holds no LF
};

// Whether a writer may replace an existing file.
enum class Overwrite { Allowed, Refused };

class TextLineWriter {
public:
    // Creates path, or empties it when it exists; with Overwrite::Refused an existing path is
    // left alone and the writer does not open.
    explicit TextLineWriter(const std::string& path, Overwrite overwrite = Overwrite::Allowed);
    ~TextLineWriter();
    TextLineWriter(const TextLineWriter&) = delete;
    TextLineWriter& operator=(const TextLineWriter&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Appends line and CR LF; false once any write has failed.
    bool WriteLine(std::string_view line);
    // Flushes and closes; false when any write failed. Called by the destructor too.
    bool Close();

private:
    bool Flush();

    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// The lines of a whole text held in memory, by the same rules as TextLineReader.
std::vector<std::string> SplitTextLines(std::string_view text);

// True when path names an existing regular file (folders do not count).
bool IsPlainFile(const std::string& path);

}  // namespace trelvo
