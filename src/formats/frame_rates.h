#pragma once
// The frame rates the main window and the synchronizer offer, in their listed order.

#include <array>

namespace trelvo {

inline constexpr std::array<const char*, 7> kFrameRates = {"23.976", "24", "25", "29.97",
                                                           "30",     "50", "60"};

}  // namespace trelvo
