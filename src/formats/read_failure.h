#pragma once
// Why a subtitle file could not be read, and where: one kind for every format and every reader
// (the player's loader and the file tools alike), turned into text in one place.

#include <cstdint>
#include <string_view>

#include "platform/file_access.h"

namespace trelvo {

enum class ReadFailureKind {
    CannotOpen,            // no such file, an empty name or no access
    NotRegularFile,        // a folder, FIFO, device or socket
    ReadError,             // the system failed a read
    LineTooLong,           // a line longer than kMaxSubtitleLineBytes
    EntryTooLong,          // SubRip: an entry's text lines longer than that together
    OddUtf16Length,        // a file with a UTF-16 mark cut in the middle of a character
    MalformedLine,         // MicroDVD: a line without the "}" of one of its fields
    BadFrameRate,          // MicroDVD in the player: the rate reads 0, or a second is out of range
    BarTooFar,             // MicroDVD in the player: a "|" at position 32,767 or later
    MissingEntryNumber,    // SubRip: a line where an entry's number or time line should stand
    MalformedTimeLine,     // SubRip: a time line that cannot be read (negative times too)
    MissingHeader,         // WebVTT: the file does not begin with "WEBVTT"
    MalformedCueTiming,    // WebVTT: a cue's timing line that cannot be read
    EndBeforeStart,        // WebVTT, SubStation Alpha: an entry that ends before it starts
    DialogueBeforeFormat,  // SubStation Alpha: a Dialogue line before the events' Format line
    FormatWithoutField,    // SubStation Alpha: a Format line without Start, End or Text
    MalformedDialogue,     // SubStation Alpha: a Dialogue line short of fields or with bad times
};

struct ReadFailure {
    ReadFailureKind kind;
    std::int64_t line = 0;  // 1-based; 0 when no line is concerned (the file itself)
    bool operator==(const ReadFailure&) const = default;
};

// The failure of opening a file for reading.
ReadFailureKind OpenFailureKind(FileError error);

// A short English reason, e.g. "malformed line (a field without its closing brace)".
std::string_view ReadFailureReason(ReadFailureKind kind);

}  // namespace trelvo
