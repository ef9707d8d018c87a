// The Win32 key state against keys sent with SendInput, which GetAsyncKeyState sees as it sees
// a real keyboard.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "platform/key_state.h"
#include "platform/virtual_keys.h"

namespace trelvo {
namespace {

// Injects one keyboard event for virtualKey through SendInput, which returns how many events it
// inserted, so anything but 1 fails the test.
void SendKey(int virtualKey, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(virtualKey);
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
}

class Win32KeyStateTest : public ::testing::TestWithParam<int> {
protected:
    // The key is released before KeyPressed drains it, so the drain runs with the key up and no
    // press carries into the test body.
    void SetUp() override {
        SendKey(GetParam(), false);
        keys_->KeyPressed(GetParam());  // forget any press from before
    }
    // Releases the key so one held during a test, as in HeldKeyIsPressedAtEveryTest, is not still
    // down for the next key or the next test.
    void TearDown() override { SendKey(GetParam(), false); }

    std::unique_ptr<KeyState> keys_ = MakeSystemKeyState();
};

// The key goes down and up before any query, so the press must be remembered while the key is
// already up, reported once, then consumed.
TEST_P(Win32KeyStateTest, TapBetweenTwoTestsIsReportedOnce) {
    SendKey(GetParam(), true);
    SendKey(GetParam(), false);
    EXPECT_TRUE(keys_->KeyPressed(GetParam()));
    EXPECT_FALSE(keys_->KeyPressed(GetParam()));
}

// A key still down is reported on each of three queries, not only on the first.
TEST_P(Win32KeyStateTest, HeldKeyIsPressedAtEveryTest) {
    SendKey(GetParam(), true);
    for (int test = 0; test < 3; ++test)
        EXPECT_TRUE(keys_->KeyPressed(GetParam())) << "test " << test;
}

// The ASSERT consumes the press, so after the release nothing remains to report.
TEST_P(Win32KeyStateTest, ReleasedKeyIsNoLongerPressed) {
    SendKey(GetParam(), true);
    ASSERT_TRUE(keys_->KeyPressed(GetParam()));
    SendKey(GetParam(), false);
    EXPECT_FALSE(keys_->KeyPressed(GetParam()));
}

// With Ctrl, Alt or the left Windows key held, the press is ignored and is not reported later
// either; the last press alone proves every modifier was let go.
TEST_P(Win32KeyStateTest, PressWithCtrlAltOrSuperIsAShortcutNotOurKey) {
    for (const int modifier : {VK_CONTROL, VK_MENU, VK_LWIN}) {
        SendKey(modifier, true);
        SendKey(GetParam(), true);
        EXPECT_FALSE(keys_->KeyPressed(GetParam())) << "with modifier " << modifier;
        SendKey(GetParam(), false);
        SendKey(modifier, false);
        EXPECT_FALSE(keys_->KeyPressed(GetParam())) << "after the chord, modifier " << modifier;
    }
    SendKey(GetParam(), true);
    EXPECT_TRUE(keys_->KeyPressed(GetParam())) << "alone";
}

// Each test above runs once per player key, four runs in all.
INSTANTIATE_TEST_SUITE_P(PlayerKeys, Win32KeyStateTest,
                         ::testing::Values(kVkX, kVkT, kVkNumpad6, kVkNumpad4));

// Zero, a negative code and codes past 255 all read as not pressed.
TEST(Win32KeyState, UnknownCodesAreNeverPressed) {
    const auto keys = MakeSystemKeyState();
    for (const int code : {0, -1, 256, 0x10000})
        EXPECT_FALSE(keys->KeyPressed(code)) << code;
}

}  // namespace
}  // namespace trelvo
