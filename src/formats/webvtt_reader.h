#pragma once
// WebVTT files (.vtt): a "WEBVTT" header, then blocks parted by blank lines. A cue is an
// optional identifier line, a timing line "[HH:]MM:SS.mmm --> [HH:]MM:SS.mmm" whose settings
// after the end time are ignored, and its text lines; NOTE, STYLE and REGION blocks are skipped.

#include <memory>
#include <string>
#include <string_view>

#include "formats/file_opening.h"
#include "formats/timed_entries.h"
#include "platform/file_access.h"

namespace trelvo {

// A first line "WEBVTT" (alone or followed by a space or tab and more), or a ".vtt" name.
bool LooksLikeWebVtt(const FileOpening& opening);

// The cue text as plain text: tags such as <b>, <i>, <c.x>, <v Name> and timestamps
// <00:01.000> removed; &amp; &lt; &gt; &nbsp; &lrm; &rlm; as the characters they stand for
// (in UTF-8, WebVTT's only encoding). A "<" without its ">" and any other "&" stay as text.
std::string PlainWebVttText(std::string_view text);

// The cues of file as timed entries, their text plain (PlainWebVttText), lines joined by
// CR LF. Fails with MissingHeader at line 1 without the header, MalformedCueTiming at a block
// whose first or second line is no readable timing line, and EndBeforeStart at a cue that ends
// before it starts; LineTooLong and ReadError as the SubRip reader.
std::unique_ptr<TimedEntryReader> OpenWebVttEntries(RegularFile file);

}  // namespace trelvo
