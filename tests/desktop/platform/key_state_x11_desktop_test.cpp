// The X11 key state on a real X server, with keys sent through XTest as from a user: what a
// test of a key reports after taps and holds, and that a test never waits for the server.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/key_state.h"
#include "platform/virtual_keys.h"
#include "x_desktop.h"

// Last: its macros (Above, None...) would clash with the names above.
#include <X11/Xlib.h>

namespace trelvo {
namespace {

using test::Xdo;

const QString kKeypad6 = QStringLiteral("85");  // the physical keypad 6, whatever NumLock says

// Sends keys with xdotool, then T as a marker (any held modifier let go for it, so that it is not
// a shortcut), and waits until keys has seen the marker: the server keeps the order of events,
// so every event sent before it has then arrived.
void Send(KeyState& keys, const QStringList& arguments) {
    Xdo(arguments);
    Xdo({"key", "--clearmodifiers", "t"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.KeyPressed(kVkT); }));
}

class X11KeyStateTest : public ::testing::Test {
protected:
    void TearDown() override { Xdo({"keyup", kKeypad6}); }  // a failed test leaves no key down

    std::unique_ptr<KeyState> keys_ = MakeSystemKeyState();
};

TEST_F(X11KeyStateTest, ATapBetweenTwoTestsCountsOnceInTheFirst) {
    Send(*keys_, {"key", kKeypad6});
    EXPECT_TRUE(keys_->KeyPressed(kVkNumpad6));
    EXPECT_FALSE(keys_->KeyPressed(kVkNumpad6));
    EXPECT_FALSE(keys_->KeyPressed(kVkNumpad4)) << "another key was never pressed";
}

TEST_F(X11KeyStateTest, TheFineStepKeysAreTheKeypadsNineAndSeven) {
    // Keycodes of the physical keypad 9 and 7 on the server's evdev keymap.
    Send(*keys_, {"key", QStringLiteral("81")});
    EXPECT_TRUE(keys_->KeyPressed(kVkNumpad9));
    EXPECT_FALSE(keys_->KeyPressed(kVkNumpad7));
    Send(*keys_, {"key", QStringLiteral("79")});
    EXPECT_TRUE(keys_->KeyPressed(kVkNumpad7));
    EXPECT_FALSE(keys_->KeyPressed(kVkNumpad9));
}

TEST_F(X11KeyStateTest, AHeldKeyIsDownUntilItsRelease) {
    Send(*keys_, {"keydown", kKeypad6});
    EXPECT_TRUE(keys_->KeyPressed(kVkNumpad6));
    EXPECT_TRUE(keys_->KeyPressed(kVkNumpad6)) << "still held";
    Send(*keys_, {"keyup", kKeypad6});
    EXPECT_FALSE(keys_->KeyPressed(kVkNumpad6));
}

TEST_F(X11KeyStateTest, AKeyHeldBeforeTheStateOpenedIsDown) {
    Send(*keys_, {"keydown", kKeypad6});
    const auto later = MakeSystemKeyState();
    EXPECT_TRUE(later->KeyPressed(kVkNumpad6));
    Send(*later, {"keyup", kKeypad6});
    EXPECT_FALSE(later->KeyPressed(kVkNumpad6));
}

TEST_F(X11KeyStateTest, APressReadWhileTestingAnotherKeyEndsTheLoopsWait) {
    // A playback pass tests several keys; a tap that arrives during the pass is read by the
    // test of whichever key comes next. The loop must not sleep on past it, or the tap waits
    // for the next step and merges with the tap after it.
    std::vector<int> wentDown;
    keys_->OnKeyDown([&](int key) { wentDown.push_back(key); });
    keys_->Watch(kVkNumpad6, 10);
    Xdo({"key", kKeypad6});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // no event loop runs meanwhile
    EXPECT_FALSE(keys_->KeyPressed(kVkNumpad4));
    EXPECT_TRUE(wentDown.empty()) << "the handler ran inside a test, not from the loop";
    QTimer fallback;  // ends the wait when nothing else does
    fallback.setSingleShot(true);
    fallback.start(3000);
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    EXPECT_LT(waited.elapsed(), 1500) << "the loop slept on past the press";
    EXPECT_EQ(wentDown, std::vector<int>{kVkNumpad6});
    EXPECT_TRUE(keys_->KeyPressed(kVkNumpad6)) << "the press is still there for its own test";
}

TEST_F(X11KeyStateTest, APressTakenByItsTestRaisesNothingMore) {
    std::vector<int> wentDown;
    keys_->OnKeyDown([&](int key) { wentDown.push_back(key); });
    keys_->Watch(kVkNumpad6, 10);
    Xdo({"key", kKeypad6});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(keys_->KeyPressed(kVkNumpad6));
    QTest::qWait(100);
    EXPECT_TRUE(wentDown.empty()) << "the handler ran for a press already taken";
}

TEST_F(X11KeyStateTest, APressWithCtrlAltOrSuperIsAShortcutNotOurKey) {
    std::vector<int> wentDown;
    keys_->OnKeyDown([&](int key) { wentDown.push_back(key); });
    keys_->Watch(kVkX, 10);
    for (const char* chord : {"ctrl+x", "alt+x", "super+x"}) {
        Send(*keys_, {"key", QString::fromLatin1(chord)});
        EXPECT_FALSE(keys_->KeyPressed(kVkX)) << chord;
    }
    Send(*keys_, {"keydown", "ctrl+x"});
    EXPECT_FALSE(keys_->KeyPressed(kVkX)) << "X held with Ctrl";
    Send(*keys_, {"keyup", "ctrl+x"});
    EXPECT_TRUE(wentDown.empty()) << "the watch told of a shortcut";
    Send(*keys_, {"key", "x"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wentDown.empty(); })) << "the watch told of X alone";
    EXPECT_EQ(wentDown, std::vector<int>{kVkX});
    EXPECT_TRUE(keys_->KeyPressed(kVkX)) << "X alone";
}

TEST_F(X11KeyStateTest, ATestDoesNotWaitForTheServer) {
    // Another client holds the server for a while: a test that asked the server would wait
    // for the whole hold, as a playback pass would on a busy machine.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XGrabServer(other);
    XSync(other, False);
    std::thread holder([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        XUngrabServer(other);
        XCloseDisplay(other);
    });
    QElapsedTimer took;
    took.start();
    const bool pressed = keys_->KeyPressed(kVkNumpad6);
    const qint64 ms = took.elapsed();
    holder.join();
    EXPECT_FALSE(pressed);
    EXPECT_LT(ms, 500) << "the test waited for the server";
}

}  // namespace
}  // namespace trelvo
