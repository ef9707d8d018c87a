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

// Writes ConvertedPath(inputPath) in the other format (DetectSubtitleFormat tells which one
// the input is), refusing to replace an existing file. MicroDVD to SubRip: entries numbered
// from 1, each "|" a line break (empty lines dropped, since a blank line would end the entry).
// SubRip to MicroDVD: text lines joined by "|". Text bytes are kept and a byte-order mark is
// written back (a UTF-16 file is written in UTF-16), unless toUtf8From names the encoding
// (FileEncoding) to decode every text from: then the output is UTF-8. Stops at the first
// malformed line or entry, leaving what was written.
std::optional<ToolFailure> ConvertFile(const std::string& inputPath, double rate,
                                       const YieldFunction& yield,
                                       const std::string& toUtf8From = {});

}  // namespace trelvo
