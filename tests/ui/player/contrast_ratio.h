#pragma once
// Contrast as the accessibility guidelines measure it, from the relative luminance of two sRGB
// colours: 1 for the same colour, 21 for black on white.

#include <QRgb>
#include <algorithm>
#include <cmath>

namespace trelvo::test {

inline double RelativeLuminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

inline double ContrastRatio(double luminance, double otherLuminance) {
    return (std::max(luminance, otherLuminance) + 0.05) /
           (std::min(luminance, otherLuminance) + 0.05);
}

inline double ContrastRatio(QRgb pixel, QRgb otherPixel) {
    return ContrastRatio(RelativeLuminance(pixel), RelativeLuminance(otherPixel));
}

}  // namespace trelvo::test
