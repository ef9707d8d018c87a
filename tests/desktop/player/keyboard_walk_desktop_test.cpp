// The main window driven by the keyboard alone on a real X server with a window manager, keys
// typed through XTest as from a user: Tab reaches every control, Ctrl+2 opens the keys help and
// Escape closes it, and after a playback started with X the focus is back where it was.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>
#include <memory>

#include "main_window_controls.h"
#include "player/main_window.h"
#include "widgets/tool_window.h"
#include "window_fixture.h"
#include "x_desktop.h"

namespace trelvo::test {
namespace {

// The control that holds the focus; an editable combo box holds it in its line edit.
QString FocusedControl() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

class KeyboardWalkTest : public ProgramFolderUiTest {
protected:
    void SetUp() override {
        form_ = std::make_unique<Form1>(context_, state_);
        form_->Form_Load();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override {
        form_.reset();
        ProgramFolderUiTest::TearDown();
    }

    // Types keys as a user does and lets their events arrive.
    static void Type(const QString& keys) {
        Xdo({"key", "--clearmodifiers", keys});
        QTest::qWait(150);
    }

    std::unique_ptr<Form1> form_;
};

TEST_F(KeyboardWalkTest, TabReachesTheBoxesThenThePicturesAndShortcutsOpenAndEscapeCloses) {
    TxtFileName(*form_)->setFocus();
    QStringList visited;
    for (int k = 0; k < 13; ++k) {
        visited << FocusedControl();
        Type("Tab");
    }
    EXPECT_EQ(visited, QStringList({"TxtFileName", "BtnExam", "CmbFrameRate", "BtnPlay",
                                    "TxtStartHs", "ImgFont", "ImgBot", "ImgFus", "ImgLan",
                                    "ImgSinc", "ChkExact", "CmbEncoding", "TxtFileName"}));

    Type("ctrl+2");
    ToolWindow* help = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* tool = qobject_cast<ToolWindow*>(window); tool && tool->isVisible())
                help = tool;
        return help != nullptr;
    })) << "Ctrl+2 opened no keys help";
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    Type("Escape");
    EXPECT_TRUE(QTest::qWaitFor([] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<ToolWindow*>(window) && window->isVisible())
                return false;
        return true;
    })) << "Escape left the keys help open";
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get())) << "the main window is not back";
    EXPECT_EQ(FocusedControl(), "TxtFileName");
}

TEST_F(KeyboardWalkTest, AfterPlaybackTheMainWindowHasTheFocusWhereItWas) {
    TxtFileName(*form_)->setText(QString::fromStdString(WriteFile("a.sub", "{0}{24}A\r\n")));
    TxtStartHs(*form_)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form_->HotkeyArmed(); }));
    bool played = false;
    QTimer watch;  // the key's handler plays inside this wait
    QObject::connect(&watch, &QTimer::timeout, [&] { played = played || form_->Bar(); });
    watch.start(20);
    Type("x");
    ASSERT_TRUE(QTest::qWaitFor([&] { return played && !form_->Bar(); }, 8000))
        << "X started no playback, or it did not end";
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get())) << "the main window came back inactive";
    EXPECT_EQ(Xdo({"getactivewindow"}).toULongLong(), form_->windowHandle()->winId());
    EXPECT_EQ(FocusedControl(), "TxtStartHs");
}

}  // namespace
}  // namespace trelvo::test
