#pragma once
// Key state for tests: the keys a test holds down, and a record of every key tested.

#include <set>
#include <vector>

#include "platform/key_state.h"

namespace trelvo::testing {

class ScriptedKeyState : public KeyState {
public:
    bool KeyPressed(int virtualKey) override {
        tested.push_back(virtualKey);
        return down.count(virtualKey) > 0;
    }
    int PollIntervalMs() const override { return 10; }

    std::set<int> down;
    std::vector<int> tested;
};

}  // namespace trelvo::testing
