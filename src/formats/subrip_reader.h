#pragma once
// Reads a SubRip file entry by entry, streaming: memory does not grow with the file.

#include <cstdint>
#include <string>

#include "formats/text_lines.h"

namespace trelvo {

struct SubRipEntry {
    std::string number;  // the entry's number line, trimmed of spaces and tabs (order not checked)
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    std::string timeTail;  // what followed the end time on the time line, as read
    std::string text;      // the text lines joined by CR LF, bytes as read; may be empty

    bool operator==(const SubRipEntry&) const = default;
};

enum class SubRipProblem {
    None,
    MissingNumber,      // a line where an entry's number should stand
    MalformedTimeLine,  // the line after a number is not a time line (or the file ends there)
    LineTooLong,        // a line longer than kMaxSubtitleLineBytes
    ReadError,
};

class SubRipReader {
public:
    // Opens path with CR LF, CR and LF all ending lines. A UTF-8 byte-order mark at the start
    // is skipped (HasByteOrderMark() tells, once the first entry has been asked for).
    explicit SubRipReader(const std::string& path);
    // The same over a file already opened for reading.
    explicit SubRipReader(RegularFile file);

    bool IsOpen() const { return lines_.IsOpen(); }
    FileError OpenError() const { return lines_.OpenError(); }
    const RegularFile& File() const { return lines_.File(); }
    // The next entry: blank lines before it are skipped, its text runs to the next blank line
    // or the end of the file. false at the end of the file or at a problem (Problem() tells).
    bool Next(SubRipEntry& entry);
    SubRipProblem Problem() const { return problem_; }
    // The 1-based line of the problem (one past the last line when the file ends too soon).
    std::int64_t ProblemLine() const { return problemLine_; }
    bool HasByteOrderMark() const { return byteOrderMark_; }
    TextEncoding Encoding() const { return lines_.Encoding(); }
    // The 1-based line of the last entry's time line.
    std::int64_t TimeLineNumber() const { return timeLineNumber_; }

private:
    bool ReadLine();
    bool Fail(SubRipProblem problem, std::int64_t line);
    // Why the line reader stopped short of the end: a line too long or a read error.
    SubRipProblem ReadingProblem() const;

    TextLineReader lines_;
    std::string line_;
    std::int64_t lineNumber_ = 0;
    std::int64_t timeLineNumber_ = 0;
    bool byteOrderMark_ = false;
    SubRipProblem problem_ = SubRipProblem::None;
    std::int64_t problemLine_ = 0;
};

}  // namespace trelvo
