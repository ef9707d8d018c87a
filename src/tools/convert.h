#pragma once
// Converting a subtitle file between MicroDVD and SubRip at a given frame rate.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/tool_failure.h"

namespace trelvo {

// The file a conversion of inputPath writes: its extension (the last "." of the file name and
// what follows) replaced by ".srt" when toSubRip, by ".sub" otherwise, or that added when the
// name has no extension (film.sub -> film.srt, film -> film.srt).
std::string ConvertedPath(std::string_view inputPath, bool toSubRip);

// A frame's time at rate frames a second, rounded to the millisecond (halves to even);
// nullopt when rate is not above 0 or the result is not finite or too large.
std::optional<std::int64_t> FrameToMilliseconds(double frame, double rate);
// The frame in which a time lies, rounded to the nearest (halves to even); nullopt when rate
// is not above 0 or the result is not finite.
std::optional<double> MillisecondsToFrame(std::int64_t ms, double rate);

// Which format a conversion writes: the other of SubRip and MicroDVD (SubRip for the other
// formats), or the one named.
enum class ConvertTarget { Other, SubRip, MicroDvd };

// What a conversion that did its work has to tell.
struct ConvertNotes {
    std::int64_t clampedEntries = 0;  // MicroDVD entries before frame 0, written at 0 in SubRip
};

// Writes ConvertedPath(inputPath) in the target format (OpenSubtitleFile tells the input's),
// refusing to replace an existing file and to convert a file into its own format (SameFormat).
// MicroDVD to SubRip: entries numbered from 1, each "|" a line break (empty lines dropped,
// since a blank line would end the entry); times before 0 are written as 0 and counted in
// notes. SubRip, WebVTT or SubStation Alpha to MicroDVD: text lines joined by "|"; to SubRip:
// entries numbered from 1, empty text lines dropped. SubRip text bytes are kept; WebVTT and
// SubStation Alpha text is made plain by its reader. A byte-order mark is written back (a
// UTF-16 file is written in UTF-16), unless toUtf8From names the encoding (FileEncoding) to
// decode every text from: then the output is UTF-8. Stops
// at the first malformed line or entry, leaving nothing: the output is written whole or not at
// all (OutputFile).
std::optional<ToolFailure> ConvertFile(const std::string& inputPath, double rate,
                                       const YieldFunction& yield,
                                       ConvertTarget target = ConvertTarget::Other,
                                       ConvertNotes* notes = nullptr,
                                       const std::string& toUtf8From = {});

}  // namespace trelvo
