/*
 * Tests SetTopmost and ClearTopmost on a plain QWidget. Putting a window that was never shown into
 * the stay-on-top band shows it at the geometry it already had. Moving a shown window into the
 * band, into it again, and out of it keeps the same QWindow, the same native id and the same
 * geometry. InBand counts a window as on top only when the hint is set both on the widget and on
 * its QWindow.
 */
#include "platform/window_stacking.h"

#include <gtest/gtest.h>
#include <QWidget>
#include <QWindow>

namespace trelvo {
namespace {

// Both flag sets are read, so a hint set on only one side does not pass.
bool InBand(QWidget& window) {
    return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) &&
           window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

TEST(WindowStacking, HiddenWindowIsShownInTheBandWhereItWas) {
    QWidget window;
    window.setGeometry(100, 50, 332, 151);
    // The window was never shown, so SetTopmost must show it as well as raise it.
    SetTopmost(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(InBand(window));
    EXPECT_EQ(window.geometry(), QRect(100, 50, 332, 151));
}

TEST(WindowStacking, InAndOutOfTheBandKeepsTheNativeWindow) {
    QWidget window;
    window.setGeometry(40, 60, 200, 100);
    window.show();
    const WId native = window.windowHandle()->winId();
    QWindow* handle = window.windowHandle();

    SetTopmost(&window);
    EXPECT_TRUE(InBand(window));
    SetTopmost(&window);  // again: harmless
    EXPECT_TRUE(InBand(window));
    ClearTopmost(&window);
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());

    // Flags that need the native window to be re-created would give a new QWindow here.
    EXPECT_EQ(window.windowHandle(), handle) << "no destroy and re-create (no flicker)";
    EXPECT_EQ(window.windowHandle()->winId(), native);
    EXPECT_EQ(window.geometry(), QRect(40, 60, 200, 100));
}

}  // namespace
}  // namespace trelvo
