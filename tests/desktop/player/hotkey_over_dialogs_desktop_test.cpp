// The X hotkey on a real X server while a dialog, message or tool window is up: a press made
// there belongs to that window and must not start playback once it closes. Keys come from
// xdotool (XTest), as from a user, with the program's own system-wide key state.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main_window_controls.h"
#include "player/keys_help_window.h"
#include "player/main_window.h"
#include "widgets/failure_message.h"
#include "window_fixture.h"
#include "x_desktop.h"

namespace trelvo {
namespace {

using test::Xdo;

class HotkeyOverDialogsTest : public test::ProgramFolderUiTest {
protected:
    void SetUp() override {
        // The real message box: the test answers it as the user would.
        context_.showFailureMessage = [this](QWidget* parent, const std::string& cause) {
            ++failureMessages_;
            ShowFailureMessageBox(parent, cause);
        };
        form_ = std::make_unique<Form1>(context_, state_);
        form_->Form_Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // Any playback is noted and stopped at once, so a test goes on either way.
        QObject::connect(&barWatch_, &QTimer::timeout, [this] {
            if (form_->Bar()) {
                played_ = true;
                state_.StopFlag = true;
            }
        });
        barWatch_.start(10);
        QTest::qWait(200);  // the hotkey arms
    }

    // A playable file in the test folder (one long entry); returns its full path.
    QString WriteFilm(const QString& name) {
        return QString::fromStdString(WriteFile(name.toStdString(), "{0}{2400}A\r\n"));
    }

    // The user's actions, each run from the event loop some time after the previous one
    // started, so they also run while a dialog's own loop is up. Returns when all have run and
    // the program has had time to act on the last.
    struct Step {
        int afterMs;
        std::function<void()> action;
    };
    void Act(std::vector<Step> steps) {
        std::size_t next = 0;
        QTimer runner;
        runner.setSingleShot(true);
        std::size_t done = 0;
        QObject::connect(&runner, &QTimer::timeout, [&] {
            const std::size_t now = next++;
            // The next step is timed before this one runs: an action may open a dialog and
            // return only once a later step has closed it.
            if (next < steps.size())
                runner.start(steps[next].afterMs);
            steps[now].action();
            ++done;
        });
        runner.start(steps.front().afterMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return done == steps.size(); }, 20000));
        QTest::qWait(500);
    }

    std::unique_ptr<Form1> form_;
    QTimer barWatch_;
    bool played_ = false;
};

TEST_F(HotkeyOverDialogsTest, TypedPathWithAnXInTheFileDialogDoesNotPlay) {
    const QString path = WriteFilm("xfilm.sub");
    Act({
        {0, [&] { form_->BtnExam_Click(); }},  // returns when the dialog closes
        {500,
         [&] {
             ASSERT_NE(QApplication::activeModalWidget(), nullptr);
             Xdo({"type", "--delay", "20", path});
         }},
        {500,
         [&] {
             Xdo({"key", "Return"});
         }},
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog took the typed path";
    EXPECT_EQ(test::TxtFileName(*form_)->text(), path);
    EXPECT_FALSE(played_) << "the x typed into the dialog started playback";
}

TEST_F(HotkeyOverDialogsTest, XInTheKeysWindowThenCloseDoesNotPlay) {
    test::TxtFileName(*form_)->setText(WriteFilm("film.sub"));
    form_->ImgBot_Click();
    Form3* keysWindow = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Form3*>(window))
            keysWindow = found;
    ASSERT_NE(keysWindow, nullptr);
    Act({
        {300,
         [&] {
             Xdo({"key", "x"});
         }},
        {300, [&] { keysWindow->close(); }},
    });
    EXPECT_TRUE(form_->isEnabled());
    EXPECT_FALSE(played_) << "the X pressed over the keys window started playback";
}

TEST_F(HotkeyOverDialogsTest, XUnderTheFailureMessageThenOkDoesNotPlay) {
    const QString path =
        QString::fromStdString(FilePath("film.sub"));  // not there yet: the first X fails
    test::TxtFileName(*form_)->setText(path);
    Act({
        {0,
         [&] {
             Xdo({"key", "x"});
         }},
        {500,
         [&] {
             ASSERT_NE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr);
             WriteFilm("film.sub");  // a press acted on now would play
             Xdo({"key", "x"});
         }},
        {300,
         [&] {
             Xdo({"key", "Return"});
         }},
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed the message";
    EXPECT_EQ(failureMessages_, 1);
    EXPECT_FALSE(played_) << "the X pressed under the message started playback after OK";

    // The hotkey still works afterwards.
    Act({{0, [&] { Xdo({"key", "x"}); }}});
    EXPECT_TRUE(played_);
}

}  // namespace
}  // namespace trelvo
