#pragma once
// Estimating the frame rate a subtitle file was timed for, from the film's duration and the
// end frame of the file's last line.

#include <optional>
#include <string>
#include <string_view>

#include "tools/tool_failure.h"

namespace trelvo {

struct RateEstimate {
    std::optional<ToolFailure> failure;
    std::string label;  // what the rate label shows; empty on failure
};

// durationText is a clock text; exactly "0" (after trimming spaces) gives an empty label
// without reading the file. Otherwise the end frame is read from the last line of path,
// starting two characters after its first "}" and running to the next "}" (so "{100}{719}"
// gives 719 but "{100} {719}" gives 0), rounded halves to even to 32 bits; the rate is end
// frame / seconds cut (not rounded) to three decimals, written with its leading blank:
// 719 frames in 30 s -> " 23.966", 600 in 25 -> " 24".
// Fails when the duration reads 0 seconds or leaves the 32-bit range, the file cannot be read,
// is timed in milliseconds (no frames: SubRip, WebVTT, SubStation Alpha) or has no lines, its last
// line lacks two "}", or the end frame leaves the 32-bit range.
RateEstimate EstimateFrameRate(std::string_view durationText, const std::string& path);

}  // namespace trelvo
