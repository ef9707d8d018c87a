#include "tools/tool_failure.h"

namespace trelvo {

ToolFailure OpenFailure(FileError error, const std::string& path, bool isOutput) {
    switch (error) {
        case FileError::NotRegular:
            return {ToolFailureKind::NotRegularFile, path};
        case FileError::SameAsInput:
            return {ToolFailureKind::OutputIsInput, path};
        case FileError::None:
        case FileError::Missing:
        case FileError::NoAccess:
        case FileError::Exists:
            break;
    }
    return {isOutput ? ToolFailureKind::CannotCreateOutput : ToolFailureKind::CannotOpenInput,
            path};
}

ToolFailureKind ReadFailureKind(const TextLineReader& input) {
    if (input.LineTooLong())
        return ToolFailureKind::LineTooLong;
    return input.OddUtf16Length() ? ToolFailureKind::OddUtf16Length : ToolFailureKind::ReadError;
}

std::string_view FailureReason(ToolFailureKind kind) {
    switch (kind) {
        case ToolFailureKind::EmptyName:
            return "empty file name";
        case ToolFailureKind::PartIsMergedFile:
            return "part 2 is the merged file itself";
        case ToolFailureKind::CannotOpenInput:
            return "cannot open for reading";
        case ToolFailureKind::CannotCreateOutput:
            return "cannot create for writing";
        case ToolFailureKind::NotRegularFile:
            return "not a regular file";
        case ToolFailureKind::OutputIsInput:
            return "the output would overwrite an input (same file under another name)";
        case ToolFailureKind::LineTooLong:
            return "line too long (more than 8 MiB)";
        case ToolFailureKind::ReadError:
            return "read error";
        case ToolFailureKind::WriteError:
            return "write error";
        case ToolFailureKind::MalformedLine:
            return "malformed line (a field without its closing brace)";
        case ToolFailureKind::DelayOutOfRange:
            return "delay out of range";
        case ToolFailureKind::BadConversion:
            return "frame conversion divides by zero or overflows";
        case ToolFailureKind::EmptyPart:
            return "part without any line";
        case ToolFailureKind::BadDuration:
            return "duration reads as zero seconds or is out of range";
        case ToolFailureKind::NoLines:
            return "file without any line";
        case ToolFailureKind::NoEndFrame:
            return "last line without two closing braces";
        case ToolFailureKind::EndFrameOutOfRange:
            return "end frame out of range";
        case ToolFailureKind::MissingEntryNumber:
            return "SubRip entry without its number line";
        case ToolFailureKind::MalformedTimeLine:
            return "malformed SubRip time line (HH:MM:SS,mmm --> HH:MM:SS,mmm)";
        case ToolFailureKind::MixedEncodings:
            return "the parts hold their text in different encodings";
        case ToolFailureKind::OddUtf16Length:
            return "a UTF-16 file cut in the middle of a character (odd length)";
        case ToolFailureKind::MixedFormats:
            return "one part is SubRip and the other MicroDVD";
        case ToolFailureKind::SubRipHasNoFrames:
            return "a SubRip file has no frames to estimate from";
        case ToolFailureKind::OutputExists:
            return "already exists; not overwritten";
    }
    return "failure";
}

}  // namespace trelvo
