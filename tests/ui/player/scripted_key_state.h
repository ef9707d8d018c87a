#pragma once
// Key state for tests: the keys a test holds down, a record of every key tested, and key-down
// events raised by hand.

#include <set>
#include <vector>

#include "platform/key_state.h"

namespace trelvo::test {

class ScriptedKeyState : public KeyState {
public:
    bool KeyPressed(int virtualKey) override {
        tested.push_back(virtualKey);
        return down.count(virtualKey) > 0;
    }
    // Holds the key down and, when it is watched, tells the handler as the window system would.
    void GoDown(int virtualKey) {
        down.insert(virtualKey);
        if (Watched(virtualKey))
            RaiseKeyDown(virtualKey);
    }

    std::set<int> down;
    std::vector<int> tested;
};

}  // namespace trelvo::test
