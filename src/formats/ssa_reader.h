#pragma once
// SubStation Alpha files (.ssa, .ass): sections headed "[Name]"; in "[Events]" a "Format:"
// line names the fields of the "Dialogue:" lines after it, among them Start and End
// (H:MM:SS.cc) and Text, the last field, which may hold commas. Other sections and other
// event lines (Comment:, Picture:...) are skipped.

#include <memory>
#include <string>
#include <string_view>

#include "formats/file_opening.h"
#include "formats/timed_entries.h"
#include "platform/file_access.h"

namespace trelvo {

// A first line "[Script Info]", or an ".ssa" or ".ass" name.
bool LooksLikeSubStationAlpha(const FileOpening& opening);

// A Dialogue line's text as plain text: override blocks {\...} (anything between braces)
// removed, \N and \n as CR LF, \h as a space.
std::string PlainSubStationText(std::string_view text);

// The Dialogue lines of file as timed entries in the order of the file, their text plain
// (PlainSubStationText). Fails with DialogueBeforeFormat at a Dialogue line before the events'
// Format line, FormatWithoutField at a Format line without Start, End or Text,
// MalformedDialogue at a Dialogue line with fewer fields or a time that cannot be read, and
// EndBeforeStart at one that ends before it starts; LineTooLong and ReadError as the SubRip
// reader.
std::unique_ptr<TimedEntryReader> OpenSubStationAlphaEntries(RegularFile file);

}  // namespace trelvo
