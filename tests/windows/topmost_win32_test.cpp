// The always-on-top band on a plain Win32 window. Needs an X display under wine (a private one
// from scripts/with-xserver); activation is not judged, as wine's window manager decides it.

#include "platform/topmost_win32.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

// Lets wine deliver what the window manager answered (placement, mapping).
void Settle() {
    // Ten rounds, each dispatching every queued message and then sleeping 20 ms, so a settle takes
    // at least 200 ms.
    for (int round = 0; round < 10; ++round) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(20);
    }
}

class PlainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TrelvoPlainWindow";
        RegisterClassW(&windowClass);  // fails harmlessly when already registered
        // Created at 100,120 with size 300 by 200 and without WS_VISIBLE, so the window starts
        // hidden.
        window_ = CreateWindowExW(0, L"TrelvoPlainWindow", L"plain", WS_OVERLAPPEDWINDOW, 100, 120,
                                  300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(window_, nullptr) << "no window: is there an X display?";
    }
    void TearDown() override { DestroyWindow(window_); }

    // Reads the band from the WS_EX_TOPMOST bit of the extended style.
    bool Topmost() const { return (GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
    RECT Rect() const {
        RECT rect{};
        GetWindowRect(window_, &rect);
        return rect;
    }
    // Compares the left and top corner and the width and height taken from right and bottom.
    void ExpectRect(const RECT& expected) const {
        const RECT now = Rect();
        EXPECT_EQ(now.left, expected.left);
        EXPECT_EQ(now.top, expected.top);
        EXPECT_EQ(now.right - now.left, expected.right - expected.left);
        EXPECT_EQ(now.bottom - now.top, expected.bottom - expected.top);
    }

    HWND window_ = nullptr;
};

// The window was never shown, so PlaceInTopmostBand must show it as well as set the band.
TEST_F(PlainWindowTest, HiddenWindowIsShownInTheBand) {
    ASSERT_FALSE(IsWindowVisible(window_));
    ASSERT_TRUE(PlaceInTopmostBand(window_, true));
    Settle();
    EXPECT_TRUE(IsWindowVisible(window_));
    EXPECT_TRUE(Topmost());
}

// SW_SHOWNOACTIVATE shows the window without activating it; the place is recorded only after
// wine's window manager has placed it.
TEST_F(PlainWindowTest, SetAndClearedTwiceKeepingPlaceAndSize) {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    Settle();
    const RECT placed = Rect();
    // Setting twice and clearing twice checks that a repeated call keeps the state and still
    // succeeds.
    for (const bool on : {true, true, false, false}) {
        SCOPED_TRACE(on ? "set" : "cleared");
        ASSERT_TRUE(PlaceInTopmostBand(window_, on));
        Settle();
        EXPECT_EQ(Topmost(), on);
        EXPECT_TRUE(IsWindowVisible(window_));
        ExpectRect(placed);
    }
}

TEST(PlaceInTopmostBand, HandleOfNoWindowIsRefused) {
    EXPECT_FALSE(PlaceInTopmostBand(nullptr, true));
    // An arbitrary handle value that names no created window is refused too, with the band either
    // on or off.
    EXPECT_FALSE(PlaceInTopmostBand(reinterpret_cast<HWND>(0x7fff0), false));
}

}  // namespace
}  // namespace trelvo
