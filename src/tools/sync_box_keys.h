#pragma once
// Which typed characters the synchronizer's boxes take. Every other character code is
// discarded, Backspace (8) included.

namespace trelvo {

// The delay box: the digits, ":" (codes 48 to 58) and "-" (45).
constexpr bool DelayBoxAccepts(int characterCode) {
    return (characterCode >= '0' && characterCode <= ':') || characterCode == '-';
}

// The film-duration box: the digits and ":" only.
constexpr bool DurationBoxAccepts(int characterCode) {
    return characterCode >= '0' && characterCode <= ':';
}

}  // namespace trelvo
