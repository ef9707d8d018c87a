/*
 * Renders a tool failure in the loaded language. The kind is mapped to its name in the failure
 * texts section, FailureTexts::Text looks that name up together with the failure's format, the
 * untranslated detail is appended in parentheses, and Cause adds the file and line. Read kinds
 * take their names from ReadFailureTextName, so both halves of the variant reach the same lookup.
 */
#include "tools/tool_failure_text.h"

namespace trelvo {
namespace {

// Every name equals its enumerator's spelling except NotRegularOutput's.
std::string_view ToolTextName(ToolFailureKind kind) {
    switch (kind) {
        case ToolFailureKind::EmptyName:
            return "EmptyName";
        case ToolFailureKind::PartIsMergedFile:
            return "PartIsMergedFile";
        case ToolFailureKind::CannotCreateOutput:
            return "CannotCreateOutput";
        case ToolFailureKind::NotRegularOutput:
            // Shares the read failure's name, so one translated text serves a non-regular input
            // and a non-regular output.
            return "NotRegularFile";
        case ToolFailureKind::OutputIsInput:
            return "OutputIsInput";
        case ToolFailureKind::WriteError:
            return "WriteError";
        case ToolFailureKind::DelayOutOfRange:
            return "DelayOutOfRange";
        case ToolFailureKind::BadConversion:
            return "BadConversion";
        case ToolFailureKind::EmptyPart:
            return "EmptyPart";
        case ToolFailureKind::BadDuration:
            return "BadDuration";
        case ToolFailureKind::NoLines:
            return "NoLines";
        case ToolFailureKind::NoEndFrame:
            return "NoEndFrame";
        case ToolFailureKind::EndFrameOutOfRange:
            return "EndFrameOutOfRange";
        case ToolFailureKind::MixedFormats:
            return "MixedFormats";
        case ToolFailureKind::NoFrames:
            return "NoFrames";
        case ToolFailureKind::NotRetimed:
            return "NotRetimed";
        case ToolFailureKind::OutputExists:
            return "OutputExists";
        case ToolFailureKind::SameFormat:
            return "SameFormat";
        case ToolFailureKind::MixedEncodings:
            return "MixedEncodings";
    }
    // A value outside the enumerators falls back to the write error's text.
    return "WriteError";
}

}  // namespace

std::string_view ToolFailureTextName(const ToolFailureWhy& kind) {
    if (const auto* read = std::get_if<ReadFailureKind>(&kind))
        return ReadFailureTextName(*read);
    return ToolTextName(std::get<ToolFailureKind>(kind));
}

std::string ToolFailureText(const FailureTexts& texts, const ToolFailure& failure) {
    std::string reason = texts.Text(ToolFailureTextName(failure.kind), failure.format);
    // The detail stays untranslated and follows the translated reason, just as in FailureReason's
    // English text.
    if (!failure.detail.empty())
        reason += " (" + failure.detail + ")";
    return texts.Cause(failure.file, failure.line, reason);
}

}  // namespace trelvo
