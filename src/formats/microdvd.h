#pragma once
// MicroDVD subtitle lines: {start}{end}text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trelvo {

// One subtitle. In the player start and end are whole seconds and the text has CR LF line
// breaks in place of "|"; in the file tools they are frame numbers and the text is as read.
struct SubtitleEntry {
    double start = 0;
    double end = 0;
    std::string text;
};

// The three pieces of a line, as views into it.
struct SubtitleFields {
    std::string_view start;
    std::string_view end;
    std::string_view rest;
};

// Splits one line (without its ending). For each field: find "{" from the current position,
// then "}" from just after it (from the line's start when there is no "{"); the field is what
// lies strictly between. The rest is everything after the end field's "}". nullopt (a
// malformed line) exactly when a field has no "}" after its "{". Nothing is trimmed.
std::optional<SubtitleFields> SplitSubtitleLine(std::string_view line);

// "{" start "}{" end "}" text-without-end-spaces, without the line ending. Numbers are written
// by NumberText (plain digits for the whole numbers the tools write).
std::string FormatSubtitleLine(double start, double end, std::string_view text);
// The same, appended to out (no allocation once out has grown).
void AppendSubtitleLine(std::string& out, double start, double end, std::string_view text);
// The most bytes the line of text takes, whatever its numbers.
std::size_t SubtitleLineRoom(std::string_view text);
// The same written at out, which holds SubtitleLineRoom(text) bytes; the end of what was
// written.
char* WriteSubtitleLine(char* out, double start, double end, std::string_view text);

}  // namespace trelvo
