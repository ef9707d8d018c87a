#pragma once
// Reads a SubRip file entry by entry, streaming: memory does not grow with the file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/read_failure.h"
#include "formats/text_lines.h"
#include "formats/timed_entries.h"

namespace trelvo {

struct SubRipEntry {
    std::string number;  // the entry's number line, trimmed of spaces and tabs (order not checked)
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    std::string timeTail;  // what followed the end time on the time line, as read
    std::string text;      // the text lines joined by CR LF, bytes as read; may be empty

    bool operator==(const SubRipEntry&) const = default;
};

class SubRipReader {
public:
    // Opens path with CR LF, CR and LF all ending lines. A UTF-8 byte-order mark is skipped at
    // the start of any line (files joined end to end carry one in the middle); one at the very
    // start is told by HasByteOrderMark(), once the first entry has been asked for.
    explicit SubRipReader(const std::string& path);
    // The same over a file already opened for reading.
    explicit SubRipReader(RegularFile file);

    bool IsOpen() const { return lines_.IsOpen(); }
    FileError OpenError() const { return lines_.OpenError(); }
    const RegularFile& File() const { return lines_.File(); }
    // The next entry: blank lines before it are skipped, then its number line, which may be
    // missing (the entry's count stands in for it), its time line, and its text, which runs to
    // the next blank line or the end of the file. false at the end of the file or at a failure
    // (Failure() tells): MissingEntryNumber where neither a number nor a time line stands,
    // MalformedTimeLine at a time line that cannot be read (a negative time, too) or where the
    // file ends after a number, LineTooLong or ReadError one past the last line read.
    bool Next(SubRipEntry& entry);
    const std::optional<ReadFailure>& Failure() const { return failure_; }
    bool HasByteOrderMark() const { return byteOrderMark_; }
    TextEncoding Encoding() const { return lines_.Encoding(); }
    // The 1-based line of the last entry's time line.
    std::int64_t TimeLineNumber() const { return timeLineNumber_; }

private:
    bool ReadLine();
    bool Fail(ReadFailureKind kind, std::int64_t line);
    bool FailReading();
    bool ReadTimeLine(SubRipEntry& entry);

    TextLineReader lines_;
    std::string_view line_;  // the reader's own memory, until the next line
    std::int64_t lineNumber_ = 0;
    std::int64_t timeLineNumber_ = 0;
    std::int64_t entryCount_ = 0;
    bool byteOrderMark_ = false;
    std::optional<ReadFailure> failure_;
};

// The SubRip entries of file as timed entries, text bytes as read (tags kept).
std::unique_ptr<TimedEntryReader> OpenSubRipEntries(RegularFile file);

}  // namespace trelvo
