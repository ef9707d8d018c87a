#pragma once
// The keys the program tests, by their Windows virtual-key codes.

namespace trelvo {

inline constexpr int kVkT = 84;
inline constexpr int kVkX = 88;
inline constexpr int kVkNumpad4 = 100;
inline constexpr int kVkNumpad6 = 102;
inline constexpr int kVkNumpad7 = 103;
inline constexpr int kVkNumpad9 = 105;

}  // namespace trelvo
