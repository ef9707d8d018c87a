#include "tools/frame_conversion.h"

#include <cmath>
#include <cstdint>

namespace trelvo {
namespace {

// std::floor without the library call (or a branch) where the value fits a 64-bit integer,
// which every frame number does; the same result everywhere.
double Floor(double value) {
    if (!(std::fabs(value) < 9.0e18))
        return std::floor(value);
    const auto truncated = static_cast<double>(static_cast<std::int64_t>(value));
    return truncated - static_cast<double>(truncated > value);
}

}  // namespace

std::optional<double> ConvertFrame(double orig, double dest, double frame, double delaySeconds) {
    if (orig == 0)
        return std::nullopt;
    const double x = dest * frame / orig;
    const double below = Floor(x);
    // Added, not branched on: the fraction of real frame numbers is as good as random.
    const double whole = below + static_cast<double>(x - below >= 0.5);
    const double shift = Floor(dest * delaySeconds);
    const double result = whole + shift;
    if (!std::isfinite(x) || !std::isfinite(shift) || !std::isfinite(result))
        return std::nullopt;
    return result;
}

}  // namespace trelvo
