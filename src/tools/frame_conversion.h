#pragma once
// The frame arithmetic of both file tools.

#include <optional>

namespace trelvo {

// dest * frame / orig (the product first), rounded with halves going up (-2.5 -> -2), plus the
// delay in frames of the desired rate, floor(dest * delaySeconds). nullopt when orig is 0 or a
// value on the way (inputs included) is not finite.
std::optional<double> ConvertFrame(double orig, double dest, double frame, double delaySeconds);

}  // namespace trelvo
