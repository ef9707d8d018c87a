// Where the build knows no window system: nothing is ever pressed, so the player works by its
// buttons and the bar's mouse commands alone.

#include "platform/key_state.h"

namespace trelvo {

std::unique_ptr<KeyState> MakeSystemKeyState() { return std::make_unique<NoKeyState>(); }

}  // namespace trelvo
