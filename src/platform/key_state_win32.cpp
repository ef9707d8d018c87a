// Win32: GetAsyncKeyState is non-zero when the key is down or went down since the last query.
// Nothing tells a program that a key went down, so the watched keys are polled on a thread
// timer at the shortest delay they allow; the timer's messages also end the event loop's wait.

#include "platform/key_state.h"

#include <windows.h>

#include <map>
#include <vector>

namespace trelvo {
namespace {

class Win32KeyState : public KeyState {
public:
    ~Win32KeyState() override { StopPolling(); }

    bool KeyPressed(int virtualKey) override {
        // A poll may have taken the "went down since the last query" answer: it keeps it here.
        const bool pressed = GetAsyncKeyState(virtualKey) != 0 || latched_[virtualKey];
        latched_[virtualKey] = false;
        return pressed && !ChordHeld();
    }

protected:
    void WatchChanged() override {
        int shortestMs = 0;
        for (const auto& [key, withinMs] : WatchedKeys())
            if (shortestMs == 0 || withinMs < shortestMs)
                shortestMs = withinMs;
        if (shortestMs == pollMs_)
            return;
        StopPolling();
        if (shortestMs > 0) {
            timer_ = SetTimer(nullptr, 0, static_cast<UINT>(shortestMs), &Win32KeyState::OnTimer);
            if (timer_ != 0) {
                Pollers()[timer_] = this;
                pollMs_ = shortestMs;
            }
        }
    }

private:
    // Held with one of these, a key is a shortcut for the focused program.
    static bool ChordHeld() {
        for (const int modifier : {VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN})
            if ((GetAsyncKeyState(modifier) & 0x8000) != 0)
                return true;
        return false;
    }

    // A thread timer's procedure gets no pointer of ours: the timer's id finds the state.
    static std::map<UINT_PTR, Win32KeyState*>& Pollers() {
        static std::map<UINT_PTR, Win32KeyState*> pollers;
        return pollers;
    }

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
        const auto found = Pollers().find(timer);
        if (found != Pollers().end())
            found->second->Poll();
    }

    void StopPolling() {
        if (timer_ == 0)
            return;
        KillTimer(nullptr, timer_);
        Pollers().erase(timer_);
        timer_ = 0;
        pollMs_ = 0;
    }

    void Poll() {
        std::vector<int> wentDown;
        for (const auto& [key, withinMs] : WatchedKeys()) {
            const SHORT state = GetAsyncKeyState(key);
            const bool downNow = (state & 0x8000) != 0;
            if (((state & 1) != 0 || (downNow && !down_[key])) && !ChordHeld()) {
                latched_[key] = true;
                wentDown.push_back(key);
            }
            down_[key] = downNow;
        }
        // Handlers may change what is watched, so they run after the walk.
        for (int key : wentDown)
            RaiseKeyDown(key);
    }

    UINT_PTR timer_ = 0;
    int pollMs_ = 0;
    std::map<int, bool> latched_;  // went down at a poll, not yet reported by a test
    std::map<int, bool> down_;     // down at the previous poll
};

}  // namespace

std::unique_ptr<KeyState> MakeSystemKeyState() { return std::make_unique<Win32KeyState>(); }

}  // namespace trelvo
