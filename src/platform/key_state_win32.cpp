// Win32: GetAsyncKeyState is non-zero when the key is down or went down since the last query.

#include "platform/key_state.h"

#include <windows.h>

namespace trelvo {
namespace {

class Win32KeyState : public KeyState {
public:
    bool KeyPressed(int virtualKey) override { return GetAsyncKeyState(virtualKey) != 0; }
    // Nothing wakes the loop on a key: poll within the 15 ms a press may take to act.
    int PollIntervalMs() const override { return 10; }
};

}  // namespace

std::unique_ptr<KeyState> MakeSystemKeyState() { return std::make_unique<Win32KeyState>(); }

}  // namespace trelvo
