/*
 * Turns file-opening errors and read failures into fixed reason texts. OpenFailureKind sorts an
 * open error into one of two read-failure kinds, and ReadFailureReason gives each kind its
 * one-line description.
 */
#include "formats/read_failure.h"

namespace trelvo {

// Only NotRegular gets its own kind. Every other open error, SameAsInput and NoAccess included,
// reads as CannotOpen.
ReadFailureKind OpenFailureKind(FileError error) {
    return error == FileError::NotRegular ? ReadFailureKind::NotRegularFile
                                          : ReadFailureKind::CannotOpen;
}

// Each text is a string literal with static storage, so a caller may keep the returned view for as
// long as the program runs.
std::string_view ReadFailureReason(ReadFailureKind kind) {
    switch (kind) {
        case ReadFailureKind::CannotOpen:
            return "cannot open for reading";
        case ReadFailureKind::NotRegularFile:
            return "not a regular file";
        case ReadFailureKind::ReadError:
            return "read error";
        case ReadFailureKind::LineTooLong:
            return "line too long (more than 8 MiB)";
        case ReadFailureKind::EntryTooLong:
            return "SubRip entry text too long (more than 8 MiB)";
        case ReadFailureKind::OddUtf16Length:
            return "a UTF-16 file cut in the middle of a character (odd length)";
        case ReadFailureKind::MalformedLine:
            return "malformed line (a field without its closing brace)";
        case ReadFailureKind::BadFrameRate:
            return "frame rate reads 0 or a second is out of range";
        case ReadFailureKind::BarTooFar:
            return "a \"|\" too far into the line";
        case ReadFailureKind::MissingEntryNumber:
            return "SubRip entry without its number line";
        case ReadFailureKind::MalformedTimeLine:
            return "malformed SubRip time line (HH:MM:SS,mmm --> HH:MM:SS,mmm)";
        case ReadFailureKind::MissingHeader:
            return "WebVTT file without its WEBVTT header line";
        case ReadFailureKind::MalformedCueTiming:
            return "malformed WebVTT cue timing (MM:SS.mmm --> MM:SS.mmm or HH:MM:SS.mmm)";
        case ReadFailureKind::EndBeforeStart:
            return "subtitle ends before it starts";
        case ReadFailureKind::DialogueBeforeFormat:
            return "SubStation Alpha Dialogue line before the events' Format line";
        case ReadFailureKind::FormatWithoutField:
            return "SubStation Alpha Format line without its Start, End or Text field";
        case ReadFailureKind::MalformedDialogue:
            return "malformed SubStation Alpha Dialogue line (fields or H:MM:SS.cc times)";
    }
    // Reached only for a kind with no case above, such as a value cast from an unlisted integer.
    // The caller then still gets a generic reason rather than an empty view.
    return "cannot read";
}

}  // namespace trelvo
