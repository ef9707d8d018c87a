/*
 * Reads SubRip entries from a TextLineReader line by line. SubRipReader::Next skips blank lines,
 * then takes a number line or falls back to the running entry count. It then parses the time line
 * through ParseSubRipTimeLine and gathers text lines up to the next blank line. ReadLine strips
 * byte-order marks and counts lines, and Fail stores the first failure, after which Next only
 * returns false. SubRipEntries adapts the reader to TimedEntryReader.
 */
#include "formats/subrip_reader.h"

#include <utility>

#include "formats/subrip.h"

namespace trelvo {
namespace {

std::string_view TrimSpacesAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

class SubRipEntries final : public TimedEntryReader {
public:
    explicit SubRipEntries(RegularFile file) : reader_(std::move(file)) {}
    // entry_ is reused across calls and only its text is moved out. The entry's line is that of
    // its time line.
    bool Next(TimedEntry& entry) override {
        if (!reader_.Next(entry_))
            return false;
        entry.startMs = entry_.startMs;
        entry.endMs = entry_.endMs;
        entry.text = std::move(entry_.text);
        entry.line = reader_.TimeLineNumber();
        return true;
    }
    std::optional<ReadFailure> Failure() const override { return reader_.Failure(); }
    bool HasByteOrderMark() const override { return reader_.HasByteOrderMark(); }

private:
    SubRipReader reader_;
    SubRipEntry entry_;
};

}  // namespace

SubRipReader::SubRipReader(const std::string& path) : lines_(path) {}

SubRipReader::SubRipReader(RegularFile file) : lines_(std::move(file)) {}

// lineNumber_ is still 0 while the first line is read, so only a mark there sets byteOrderMark_.
// Later marks are removed but not counted.
bool SubRipReader::ReadLine() {
    if (!lines_.ReadLine(line_))
        return false;
    if (line_.starts_with(kByteOrderMark)) {
        byteOrderMark_ = byteOrderMark_ || lineNumber_ == 0;
        line_.remove_prefix(kByteOrderMark.size());
    }
    ++lineNumber_;
    return true;
}

bool SubRipReader::Fail(ReadFailureKind kind, std::int64_t line) {
    failure_ = ReadFailure{kind, line};
    return false;
}

// A failed read is charged to the line after the last one read.
bool SubRipReader::FailReading() { return Fail(lines_.FailureKind(), lineNumber_ + 1); }

// The tail is copied into a string here because line_ is a view into the line reader's memory,
// which the next ReadLine replaces. The number is copied before reading the time line for the same
// reason.
bool SubRipReader::ReadTimeLine(SubRipEntry& entry) {
    const auto times = ParseSubRipTimeLine(line_);
    if (!times)
        return Fail(ReadFailureKind::MalformedTimeLine, lineNumber_);
    timeLineNumber_ = lineNumber_;
    entry.startMs = times->startMs;
    entry.endMs = times->endMs;
    entry.timeTail = times->tail;
    return true;
}

bool SubRipReader::Next(SubRipEntry& entry) {
    if (failure_)
        return false;
    bool found = false;
    while (ReadLine()) {
        if (!IsBlankLine(line_)) {
            found = true;
            break;
        }
    }
    if (!found)
        return lines_.Failed() ? FailReading() : false;
    // entryCount_ counts every entry, numbered or not, so an entry without a number line gets its
    // position, such as "3" for the third.
    ++entryCount_;
    if (IsSubRipNumberLine(line_)) {
        entry.number = TrimSpacesAndTabs(line_);
        if (!ReadLine())
            return lines_.Failed() ? FailReading()
                                   : Fail(ReadFailureKind::MalformedTimeLine, lineNumber_ + 1);
    } else if (LooksLikeSubRipTimeLine(line_)) {
        entry.number = std::to_string(entryCount_);
    } else {
        return Fail(ReadFailureKind::MissingEntryNumber, lineNumber_);
    }
    if (!ReadTimeLine(entry))
        return false;

    entry.text.clear();
    bool firstTextLine = true;
    // Text ends at a blank line, at the end of the file, or at a read failure, which is checked
    // after the loop.
    while (ReadLine() && !IsBlankLine(line_)) {
        // The same bound as a line's, so that an entry without blank lines cannot exhaust memory.
        if (entry.text.size() + line_.size() + 2 > kMaxSubtitleLineBytes)
            return Fail(ReadFailureKind::EntryTooLong, lineNumber_);
        if (!firstTextLine)
            entry.text += "\r\n";
        entry.text += line_;
        firstTextLine = false;
    }
    if (lines_.Failed())
        return FailReading();
    return true;
}

std::unique_ptr<TimedEntryReader> OpenSubRipEntries(RegularFile file) {
    return std::make_unique<SubRipEntries>(std::move(file));
}

}  // namespace trelvo
