#pragma once
// Which typed characters the boxes that hold clock texts take; every other character code is
// discarded, Backspace (8) and the clipboard shortcuts' control characters included.

namespace trelvo {

// The start time (TxtStartHs_KeyPress) and the delay (TxtDelay_KeyPress): the digits, ":"
// (codes 48 to 58) and "-" (45).
constexpr bool SignedClockBoxAccepts(int characterCode) {
    return (characterCode >= '0' && characterCode <= ':') || characterCode == '-';
}

// The film's duration (TxtEstimeT_KeyPress): the digits and ":" only.
constexpr bool UnsignedClockBoxAccepts(int characterCode) {
    return characterCode >= '0' && characterCode <= ':';
}

}  // namespace trelvo
