#pragma once
// The start-time box keeps only what a clock text is made of.

namespace trelvo {

// True for the digits, ":" (codes 48 to 58) and "-" (45). Every other typed character is
// dropped, Backspace (8) and the clipboard shortcuts' control characters included.
constexpr bool StartTimeKeeps(char32_t typed) {
    return (typed >= 48 && typed <= 58) || typed == 45;
}

}  // namespace trelvo
