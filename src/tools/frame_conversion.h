#pragma once
// The frame arithmetic of both file tools, inline: it runs twice for every line of a file.

#include <cmath>
#include <cstdint>
#include <optional>

namespace trelvo {

namespace frame_detail {

// std::floor without the library call (or a branch) where the value fits a 64-bit integer,
// which every frame number does; the same result everywhere.
inline double Floor(double value) {
    if (!(std::fabs(value) < 9.0e18))
        return std::floor(value);
    const auto truncated = static_cast<double>(static_cast<std::int64_t>(value));
    return truncated - static_cast<double>(truncated > value);
}

}  // namespace frame_detail

// dest * frame / orig (the product first), rounded with halves going up (-2.5 -> -2), plus the
// delay in frames of the desired rate, floor(dest * delaySeconds). nullopt when orig is 0 or a
// value on the way (inputs included) is not finite.
inline std::optional<double> ConvertFrame(double orig, double dest, double frame,
                                          double delaySeconds) {
    if (orig == 0)
        return std::nullopt;
    const double x = dest * frame / orig;
    const double below = frame_detail::Floor(x);
    // Added, not branched on: the fraction of real frame numbers is as good as random.
    const double whole = below + static_cast<double>(x - below >= 0.5);
    const double shift = frame_detail::Floor(dest * delaySeconds);
    const double result = whole + shift;
    if (!std::isfinite(x) || !std::isfinite(shift) || !std::isfinite(result))
        return std::nullopt;
    return result;
}

// Converts an entry's start and end frames in place, as ConvertFrame does; false, with both
// left as they were, when either cannot be converted.
inline bool ConvertEntryFrames(double orig, double dest, double delaySeconds, double& start,
                               double& end) {
    const auto newStart = ConvertFrame(orig, dest, start, delaySeconds);
    const auto newEnd = ConvertFrame(orig, dest, end, delaySeconds);
    if (!newStart || !newEnd)
        return false;
    start = *newStart;
    end = *newEnd;
    return true;
}

}  // namespace trelvo
