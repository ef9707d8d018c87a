#pragma once
// System-wide key state, observed and never grabbed: the key still reaches the program that
// has the focus. Keys are named by their Windows virtual-key codes (platform/virtual_keys.h).

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace trelvo {

class KeyState {
public:
    using KeyDownHandler = std::function<void(int virtualKey)>;

    virtual ~KeyState() = default;

    // True when the key is down now, or went down since the previous test of the same key
    // (so a tap between two tests is not lost). Unknown codes are never pressed. A press made
    // while Ctrl, Alt or Super is held counts neither here nor for the watch: it is a
    // shortcut meant for the focused program (Ctrl+X cuts), not one of ours.
    virtual bool KeyPressed(int virtualKey) = 0;

    // While a key is watched, the key-down handler runs on the window thread, from its event
    // loop, at most withinMs after the key goes down anywhere on the desktop; being an event,
    // it also ends any wait of that loop. Watching a watched key again sets its delay anew.
    void Watch(int virtualKey, int withinMs) {
        watched_[virtualKey] = withinMs;
        WatchChanged();
    }
    void Unwatch(int virtualKey) {
        watched_.erase(virtualKey);
        WatchChanged();
    }
    bool Watched(int virtualKey) const { return watched_.count(virtualKey) > 0; }
    void OnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

protected:
    // The watched keys with the longest delay each allows.
    const std::map<int, int>& WatchedKeys() const { return watched_; }
    // Runs after every change of the watched keys.
    virtual void WatchChanged() {}
    void RaiseKeyDown(int virtualKey) {
        if (onKeyDown_)
            onKeyDown_(virtualKey);
    }

private:
    std::map<int, int> watched_;
    KeyDownHandler onKeyDown_;
};

// Where the window system offers no global key state (the offscreen test platform, a failed
// connection), nothing is ever pressed.
class NoKeyState : public KeyState {
public:
    bool KeyPressed(int) override { return false; }
};

// The window system's key state. X11: needs a running QGuiApplication; the keypad keys are the
// physical keypad 6 and 4, whatever the NumLock state. Windows: needs no Qt, only a message
// loop on the thread for the watch's timer; with NumLock off, Windows reports keypad 6 and 4
// as the arrow keys (VK_RIGHT, VK_LEFT), so kVkNumpad6/4 are pressed only with NumLock on.
std::unique_ptr<KeyState> MakeSystemKeyState();

}  // namespace trelvo
