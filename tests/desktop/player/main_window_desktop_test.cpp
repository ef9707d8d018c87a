// The main window on a real X server with a window manager: its tool windows stay above it.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "main_window_controls.h"
#include "param_names.h"
#include "player/main_window.h"
#include "widgets/tool_window.h"
#include "window_fixture.h"
#include "x_desktop.h"

namespace trelvo::test {
namespace {

using test::Above;
using test::Xdo;

// What xwininfo says of a window's field, such as "Map State" or "Absolute upper-left X".
QString WindowInfo(WId window, const QString& field) {
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-id", QString::number(window)});
    xwininfo.waitForFinished(10000);
    const QRegularExpression line(QRegularExpression::escape(field) + R"(:\s*(\S+))");
    return line.match(QString::fromLocal8Bit(xwininfo.readAllStandardOutput())).captured(1);
}

// The window with the frame the window manager drew around it, in screen coordinates.
QRect FrameOnScreen(WId window) {
    const QRect client(WindowInfo(window, "Absolute upper-left X").toInt(),
                       WindowInfo(window, "Absolute upper-left Y").toInt(),
                       WindowInfo(window, "Width").toInt(), WindowInfo(window, "Height").toInt());
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window), "_NET_FRAME_EXTENTS"});
    xprop.waitForFinished(10000);
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QStringList extents =
        QString::fromLocal8Bit(xprop.readAllStandardOutput()).section('=', 1).split(',');
    if (extents.size() != 4)
        return {};
    return client.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                           extents[3].toInt());
}

class MainWindowDesktopTest : public test::ProgramFolderUiTest {
protected:
    void SetUp() override {
        form_ = std::make_unique<Form1>(context_, state_);
        form_->Form_Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override {
        // Tool windows own top-level dialogs of their own: deleting one deletes those too.
        std::vector<QPointer<ToolWindow>> tools;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (auto* tool = qobject_cast<ToolWindow*>(topLevel))
                tools.emplace_back(tool);
        for (const QPointer<ToolWindow>& tool : tools)
            delete tool.data();
        form_.reset();
        ProgramFolderUiTest::TearDown();
    }

    // Clicks inside the main window's client area, near its top-left corner.
    void ClickMainWindow() {
        const QPoint corner = form_->mapToGlobal(QPoint(3, 3));
        // No --sync: the pointer may already be there, and a synced move would wait forever.
        Xdo({"mousemove", QString::number(corner.x()), QString::number(corner.y())});
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == corner; }));
        Xdo({"click", "1"});
        // What must not happen (the main window raised over its tool window) has no event to
        // wait for: the window manager and the program get this long to do it.
        QTest::qWait(200);
    }

    std::unique_ptr<Form1> form_;
};

TEST_F(MainWindowDesktopTest, FrameIsCentredOnTheScreen) {
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    const WId window = form_->windowHandle()->winId();
    QRect frame;
    // The frame is known only once the window manager has drawn it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (frame = FrameOnScreen(window)).height() > form_->height() &&
                   (frame.center() - screenCentre).manhattanLength() <= 2;
        },
        3000));
}

TEST_F(MainWindowDesktopTest, MinimisedWindowComesBackWhenPlaybackEnds) {
    test::TxtFileName(*form_)->setText(
        QString::fromStdString(WriteFile("film.sub", "{0}{24}A\r\n")));
    const WId window = form_->windowHandle()->winId();
    Xdo({"windowminimize", "--sync", QString::number(window)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->isMinimized(); }));

    form_->BtnPlay_Click();  // returns when the playback has ended

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowInfo(window, "Map State") == QString("IsViewable"); }, 3000));
    EXPECT_FALSE(form_->isMinimized());
}

struct ToolRow {
    const char* name;
    void (Form1::*openFromPicture)();
};

class ToolWindowStackingTest : public MainWindowDesktopTest,
                               public ::testing::WithParamInterface<ToolRow> {};

TEST_P(ToolWindowStackingTest, ClickingTheDisabledMainWindowLeavesTheToolWindowAbove) {
    // The synchronizer opens only for a file box naming an existing file.
    const QString film = QString::fromStdString(WriteFile("film.sub", "{24}{48}A\r\n"));
    test::TxtFileName(*form_)->setText(film);

    (form_.get()->*GetParam().openFromPicture)();
    QPointer<ToolWindow> tool;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ToolWindow*>(topLevel))
            tool = window;
    ASSERT_FALSE(tool.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool.data()));
    // Moved off the main window, so that a click can reach the main window at all.
    tool->move(0, 0);
    const WId toolWindow = tool->windowHandle()->winId();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FrameOnScreen(toolWindow).topLeft() == QPoint(0, 0); }));
    ASSERT_FALSE(form_->isEnabled());

    ClickMainWindow();

    EXPECT_TRUE(Above(tool->windowHandle()->winId(), form_->windowHandle()->winId()))
        << "the main window was raised over its tool window";
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(form_->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ToolWindowStackingTest,
                         ::testing::Values(ToolRow{"keys_help", &Form1::ImgBot_Click},
                                           ToolRow{"synchronizer", &Form1::ImgSinc_Click},
                                           ToolRow{"language_chooser", &Form1::ImgLan_Click},
                                           ToolRow{"merger", &Form1::ImgFus_Click}),
                         RowName());

}  // namespace
}  // namespace trelvo::test
