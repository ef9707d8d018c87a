#include "tools/frame_conversion.h"

#include <cmath>

namespace trelvo {

std::optional<double> ConvertFrame(double orig, double dest, double frame, double delaySeconds) {
    if (orig == 0)
        return std::nullopt;
    const double x = dest * frame / orig;
    double whole = std::floor(x);
    if (x - whole >= 0.5)
        whole += 1;
    const double shift = std::floor(dest * delaySeconds);
    const double result = whole + shift;
    if (!std::isfinite(x) || !std::isfinite(shift) || !std::isfinite(result))
        return std::nullopt;
    return result;
}

}  // namespace trelvo
