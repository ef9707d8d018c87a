#include "tools/frame_conversion.h"

#include <cmath>
#include <cstdint>

namespace trelvo {
namespace {

// std::floor without the library call where the value fits a 64-bit integer, which every
// frame number does; the same result everywhere.
double Floor(double value) {
    if (!(std::fabs(value) < 9.0e18))
        return std::floor(value);
    const auto truncated = static_cast<double>(static_cast<std::int64_t>(value));
    return truncated > value ? truncated - 1 : truncated;
}

}  // namespace

std::optional<double> ConvertFrame(double orig, double dest, double frame, double delaySeconds) {
    if (orig == 0)
        return std::nullopt;
    const double x = dest * frame / orig;
    double whole = Floor(x);
    if (x - whole >= 0.5)
        whole += 1;
    const double shift = Floor(dest * delaySeconds);
    const double result = whole + shift;
    if (!std::isfinite(x) || !std::isfinite(shift) || !std::isfinite(result))
        return std::nullopt;
    return result;
}

}  // namespace trelvo
