/*
 * Builds ToolFailure values from open and read failures and turns them into short English reasons.
 * FailureReason splits on the variant: read kinds take ReadFailureReason's text, tool kinds take
 * ToolReason's, and a non-empty detail is appended in parentheses. OpenFailure keeps an input's
 * error as reading reports it and sorts an output's error into the tool's own kinds.
 */
#include "tools/tool_failure.h"

namespace trelvo {
namespace {

// Each kind has one fixed English text; the format is spliced in only for NoFrames, NotRetimed and
// SameFormat, so a format F under SameFormat reads "is F already".
std::string ToolReason(ToolFailureKind kind, std::string_view format) {
    switch (kind) {
        case ToolFailureKind::EmptyName:
            return "empty file name";
        case ToolFailureKind::PartIsMergedFile:
            return "part 2 is the merged file itself";
        case ToolFailureKind::CannotCreateOutput:
            return "cannot create for writing";
        case ToolFailureKind::NotRegularOutput:
            // Borrows the read failure's text, so a folder or device given as output reads the
            // same as one given as input.
            return std::string(ReadFailureReason(ReadFailureKind::NotRegularFile));
        case ToolFailureKind::OutputIsInput:
            return "the output would overwrite an input (same file under another name)";
        case ToolFailureKind::WriteError:
            return "write error";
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
        case ToolFailureKind::MixedFormats:
            return "one part is SubRip and the other MicroDVD";
        case ToolFailureKind::NoFrames:
            return "a " + std::string(format) + " file has no frames to estimate from";
        case ToolFailureKind::NotRetimed:
            return std::string(format) +
                   " files are not re-timed or merged; convert them to SubRip first";
        case ToolFailureKind::OutputExists:
            return "already exists; not overwritten";
        case ToolFailureKind::SameFormat:
            return "is " + std::string(format) + " already";
        case ToolFailureKind::MixedEncodings:
            return "the parts hold their text in different encodings";
    }
    // Reached only by a value outside the enumerators, such as an integer cast to the enum.
    return "failure";
}

}  // namespace

ToolFailure OpenFailure(FileError error, const std::string& path, bool isOutput) {
    // Inputs report through OpenFailureKind, the same mapping reading uses.
    if (!isOutput)
        return {OpenFailureKind(error), path};
    // For an output only NotRegular and SameAsInput have kinds of their own; every other error,
    // None included, falls through to CannotCreateOutput.
    switch (error) {
        case FileError::NotRegular:
            return {ToolFailureKind::NotRegularOutput, path};
        case FileError::SameAsInput:
            return {ToolFailureKind::OutputIsInput, path};
        case FileError::None:
        case FileError::Missing:
        case FileError::NoAccess:
        case FileError::Exists:
            break;
    }
    return {ToolFailureKind::CannotCreateOutput, path};
}

ToolFailure ReadFailureOf(const ReadFailure& failure, const std::string& path) {
    // The line is carried over so the message can name it; format and detail stay empty.
    return {failure.kind, path, failure.line};
}

std::string FailureReason(const ToolFailure& failure) {
    // Read reasons take no format and no detail.
    if (const auto* read = std::get_if<ReadFailureKind>(&failure.kind))
        return std::string(ReadFailureReason(*read));
    std::string reason = ToolReason(std::get<ToolFailureKind>(failure.kind), failure.format);
    // With MixedEncodings and a detail D the reason becomes "the parts hold their text in
    // different encodings (D)".
    if (!failure.detail.empty())
        reason += " (" + failure.detail + ")";
    return reason;
}

}  // namespace trelvo
