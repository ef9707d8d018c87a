// Each tool window opens from its picture on the main window, takes the main window out of use
// and silences the X hotkey while it is open, and gives both back however it is closed.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "param_names.h"
#include "platform/virtual_keys.h"
#include "widgets/tool_window.h"
#include "window_fixture.h"

namespace trelvo::test {
namespace {

struct ToolRow {
    const char* name;
    void (Form1::*openFromPicture)();
    const char* className;
    Qt::Key shortcutDigit;  // with Ctrl
};

class ToolWindowsTest : public MainWindowTest, public ::testing::WithParamInterface<ToolRow> {
protected:
    QPointer<ToolWindow> OpenWindow() {
        (form_.get()->*GetParam().openFromPicture)();
        return OpenedWindow();
    }
    QPointer<ToolWindow> OpenedWindow() {
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (std::string_view(topLevel->metaObject()->className()) == GetParam().className)
                return qobject_cast<ToolWindow*>(topLevel);
        }
        return nullptr;
    }
};

TEST_P(ToolWindowsTest, OpenFromPictureAndCloseGivesTheMainWindowBack) {
    test::TmrKey(*form_)->stop();  // ticks are run by hand
    // The synchronizer opens only for a file box naming an existing file.
    test::TxtFileName(*form_)->setText(
        QString::fromStdString(WriteFile("film.sub", "{24}{48}A\r\n")));
    form_->TmrKey_Timer();  // a tick while no window is open arms the hotkey
    ASSERT_TRUE(form_->HotkeyArmed());

    QPointer<ToolWindow> window = OpenWindow();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(form_->isEnabled());
    EXPECT_EQ(state_.DialogOpen, true);

    keys_->down = {kVkX};
    form_->TmrKey_Timer();
    EXPECT_EQ(form_->Bar(), nullptr) << "X started playback behind an open tool window";
    EXPECT_TRUE(state_.Subtitles.empty());
    keys_->down.clear();

    window->close();
    EXPECT_TRUE(form_->isEnabled());
    EXPECT_EQ(state_.DialogOpen, false);
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(window.isNull()) << "a tool window is created afresh at every opening";
}

TEST_P(ToolWindowsTest, ItsShortcutOpensItAndEscapeClosesIt) {
    test::TxtFileName(*form_)->setText(
        QString::fromStdString(WriteFile("film.sub", "{24}{48}A\r\n")));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(QApplication::focusWidget(), GetParam().shortcutDigit, Qt::ControlModifier);
    // A shortcut presses its button as a click shows it: the click comes a moment later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !OpenedWindow().isNull(); }))
        << "Ctrl+" << char(GetParam().shortcutDigit) << " opened nothing";
    QPointer<ToolWindow> window = OpenedWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));

    // Where the focus is, as a user presses it; the keys help has no control to hold it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.data(), Qt::Key_Escape);
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(window.isNull()) << "Escape left it open";
    EXPECT_TRUE(form_->isEnabled());
    EXPECT_EQ(state_.DialogOpen, false);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ToolWindowsTest,
    ::testing::Values(ToolRow{"keys_help", &Form1::ImgBot_Click, "trelvo::Form3", Qt::Key_2},
                      ToolRow{"synchronizer", &Form1::ImgSinc_Click, "trelvo::Form4", Qt::Key_5},
                      ToolRow{"language_chooser", &Form1::ImgLan_Click, "trelvo::Form5", Qt::Key_4},
                      ToolRow{"merger", &Form1::ImgFus_Click, "trelvo::Form6", Qt::Key_3}),
    RowName());

}  // namespace
}  // namespace trelvo::test
