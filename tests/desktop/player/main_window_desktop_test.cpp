// The main window on a real X server with a window manager: its tool windows stay above it.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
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
        QTest::qWait(100);
        Xdo({"click", "1"});
        QTest::qWait(200);
    }

    std::unique_ptr<Form1> form_;
};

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
    QTest::qWait(200);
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
