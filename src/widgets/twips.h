#pragma once
// Window geometry is designed in twips; the screen works in pixels at 15 twips per pixel.

#include <cstdint>

namespace trelvo {

inline constexpr int kTwipsPerPixel = 15;

// twips / 15 rounded to the nearest whole pixel, halves to even (7.5 -> 8, 22.5 -> 22).
std::int32_t TwipsToPixels(double twips);

}  // namespace trelvo
