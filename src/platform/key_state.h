#pragma once
// System-wide key state, observed and never grabbed: the key still reaches the program that
// has the focus. Keys are named by their Windows virtual-key codes (platform/virtual_keys.h).

#include <memory>

namespace trelvo {

class KeyState {
public:
    virtual ~KeyState() = default;
    // True when the key is down now, or went down since the previous test of the same key
    // (so a tap between two tests is not lost). Unknown codes are never pressed.
    virtual bool KeyPressed(int virtualKey) = 0;
    // The longest wait between tests that still acts on a press promptly: short for a state
    // that must be polled, long for one that wakes the event loop itself when a key goes down.
    virtual int PollIntervalMs() const = 0;
};

// Where the window system offers no global key state (the offscreen test platform, a failed
// connection), nothing is ever pressed.
class NoKeyState : public KeyState {
public:
    bool KeyPressed(int) override { return false; }
    int PollIntervalMs() const override { return 1000; }
};

// The window system's key state. Needs a running QGuiApplication. The keypad keys are the
// physical keypad 6 and 4, whatever the NumLock state.
std::unique_ptr<KeyState> MakeSystemKeyState();

}  // namespace trelvo
