/*
 * Builds the wording of failure messages. A name-to-text map is filled with the built-in texts of
 * kFailureTextsSection and then overlaid, through SetControlText, by the loaded language's lines.
 * Text looks up a reason and fills in "%1", and Cause puts the file and line in front of it.
 * ReadFailureTextName gives the map key for each read failure kind; the keys match the rows of
 * kFailureTexts.
 */
#include "lang/failure_texts.h"

#include "formats/failure_place.h"

namespace trelvo {

FailureTexts::FailureTexts(const LanguageTable& table) {
    // Built-in texts go in first, so the texts ApplyLanguage passes in replace them rather than
    // the other way round.
    for (const ControlText& row : ControlTexts(kFailureTextsSection))
        texts_.emplace(row.control, row.builtIn);
    ApplyLanguage(table, kFailureTextsSection, *this);
}

// The property is ignored because the map is keyed by control name only.
void FailureTexts::SetControlText(std::string_view control, TextProperty, const std::string& text) {
    // An empty line keeps the built-in text: a message without its reason says nothing.
    if (!text.empty())
        texts_.insert_or_assign(std::string(control), text);
}

std::string FailureTexts::Text(std::string_view name, std::string_view argument) const {
    const auto found = texts_.find(name);
    // An unknown name is returned as its own text, so the message still says something.
    std::string text = found == texts_.end() ? std::string(name) : found->second;
    // Only the first "%1" is replaced, and the inserted argument is not scanned again; with the
    // default empty argument the marker simply disappears. Example: "ya es %1" with "SubRip" gives
    // "ya es SubRip".
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, argument);
    return text;
}

std::string FailureTexts::Cause(std::string_view path, std::int64_t line,
                                const std::string& reason) const {
    const std::string file = FailurePlace(path, 0);
    if (file.empty())
        return reason;
    // A line of zero or less is left out of the message.
    if (line <= 0)
        return file + ": " + reason;
    return file + ", " + Text("Line") + ' ' + std::to_string(line) + ": " + reason;
}

std::string_view ReadFailureTextName(ReadFailureKind kind) {
    switch (kind) {
        case ReadFailureKind::CannotOpen:
            return "CannotOpen";
        case ReadFailureKind::NotRegularFile:
            return "NotRegularFile";
        case ReadFailureKind::ReadError:
            return "ReadError";
        case ReadFailureKind::LineTooLong:
            return "LineTooLong";
        case ReadFailureKind::EntryTooLong:
            return "EntryTooLong";
        case ReadFailureKind::OddUtf16Length:
            return "OddUtf16Length";
        case ReadFailureKind::MalformedLine:
            return "MalformedLine";
        case ReadFailureKind::BadFrameRate:
            return "BadFrameRate";
        case ReadFailureKind::BarTooFar:
            return "BarTooFar";
        case ReadFailureKind::MissingEntryNumber:
            return "MissingEntryNumber";
        case ReadFailureKind::MalformedTimeLine:
            return "MalformedTimeLine";
        case ReadFailureKind::MissingHeader:
            return "MissingHeader";
        case ReadFailureKind::MalformedCueTiming:
            return "MalformedCueTiming";
        case ReadFailureKind::EndBeforeStart:
            return "EndBeforeStart";
        case ReadFailureKind::DialogueBeforeFormat:
            return "DialogueBeforeFormat";
        case ReadFailureKind::FormatWithoutField:
            return "FormatWithoutField";
        case ReadFailureKind::MalformedDialogue:
            return "MalformedDialogue";
    }
    // Reached only for a value outside the listed kinds, which then falls back to the generic read
    // error text.
    return "ReadError";
}

}  // namespace trelvo
