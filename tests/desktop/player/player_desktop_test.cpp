// The player on a real X server with a window manager: the X hotkey while another program has
// the focus, the bar's place and stacking, keypad seeks, T, clicks, dragging, and a real
// playback. Keys and mouse come from xdotool (XTest), as from a user.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "find_control.h"
#include "formats/clock_text.h"
#include "formats/utf16_text.h"
#include "main_window_controls.h"
#include "param_names.h"
#include "platform/window_stacking.h"
#include "player/main_window.h"
#include "player/subtitle_bar.h"
#include "window_fixture.h"
#include "x_desktop.h"

namespace trelvo {
namespace {

using test::Xdo;

class PlayerDesktopTest : public test::ProgramFolderUiTest {
protected:
    void SetUp() override {
        xterm_.start("xterm", {"-geometry", "80x20+10+10"});
        ASSERT_TRUE(xterm_.waitForStarted());
        // Asked again until it answers: a search fails outright when a window it looks at goes.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                xtermWindow_ =
                    Xdo({"search", "--onlyvisible", "--pid", QString::number(xterm_.processId())})
                        .section('\n', -1)
                        .toULongLong();
                return xtermWindow_ != 0;
            },
            10000));
        form_ = std::make_unique<Form1>(context_, state_);
        form_->Form_Load();
        // A failing test must not leave a playback running: stop any after 30 s.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { state_.StopFlag = true; });
        watchdog_.start(30000);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        FocusXterm();
    }
    void TearDown() override {
        form_.reset();
        xterm_.kill();  // by its process id
        xterm_.waitForFinished();
        ProgramFolderUiTest::TearDown();
    }

    void FocusXterm() {
        Xdo({"windowactivate", "--sync", QString::number(xtermWindow_)});
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
    }
    WId ActiveWindow() { return Xdo({"getactivewindow"}).toULongLong(); }
    // The bar is black where no letter is drawn: its left end shows whether it is on screen.
    static bool BarOnScreen() { return test::ScreenPixel(100, 1000) == QColor(Qt::black); }

    void UseFile(const std::string& bytes, const QString& rate = "23.976",
                 const QString& name = "film.sub") {
        const QString path = QString::fromStdString(WriteFile(name.toStdString(), bytes));
        test::TxtFileName(*form_)->setText(path);
        test::CmbFrameRate(*form_)->setEditText(rate);
    }

    // One step of what the user does during playback: wait, then act.
    struct Step {
        int afterMs;
        std::function<void()> action;
    };

    // Presses X with the xterm focused; once the bar is up, the steps run one after another
    // from timers, so the playback loop keeps running between them. Returns when playback has
    // ended.
    void PlayWithX(std::vector<Step> steps) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return form_->HotkeyArmed(); }));
        std::size_t next = 0;
        QTimer runner;
        runner.setSingleShot(true);
        QObject::connect(&runner, &QTimer::timeout, [&] {
            if (!form_->Bar())
                return;
            steps[next++].action();
            if (next < steps.size())
                runner.start(steps[next].afterMs);
        });
        bool barSeen = false;
        QTimer waitForBar;
        waitForBar.setInterval(10);
        QObject::connect(&waitForBar, &QTimer::timeout, [&] {
            if (!form_->Bar())
                return;
            barSeen = true;
            waitForBar.stop();
            if (!steps.empty())
                runner.start(steps.front().afterMs);
        });
        waitForBar.start();
        Xdo({"key", "x"});
        // The tick that sees X runs the whole playback inside this wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return barSeen && form_->Bar() == nullptr; }, 40000));
        EXPECT_EQ(next, steps.size()) << "playback ended before the script did";
    }

    // x must differ from the pointer's place: a --sync move waits for the pointer to move.
    void ClickBar(int x) { Xdo({"mousemove", "--sync", QString::number(x), "980", "click", "1"}); }

    std::unique_ptr<Form1> form_;
    QProcess xterm_;
    QTimer watchdog_;
    WId xtermWindow_ = 0;
};

TEST_F(PlayerDesktopTest, FirstTickOnlyArmsTheHotkey) {
    UseFile("{0}{2400}A\r\n");
    // As right after start-up: no tick has run yet, and X was pressed meanwhile.
    form_ = std::make_unique<Form1>(context_, state_);
    test::TmrKey(*form_)->stop();
    form_->Form_Load();
    FocusXterm();
    Xdo({"key", "x"});
    // A tick that played would show the bar from inside its own run, where this still looks.
    bool barSeen = false;
    QTimer watchBar;
    QObject::connect(&watchBar, &QTimer::timeout, [&] { barSeen = barSeen || form_->Bar(); });
    watchBar.start(10);
    QSignalSpy ticks(test::TmrKey(*form_), &QTimer::timeout);
    test::TmrKey(*form_)->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() == 1; }));
    EXPECT_FALSE(barSeen);
    EXPECT_EQ(form_->HotkeyArmed(), true);
}

TEST_F(PlayerDesktopTest, XFromAnotherProgramPlaysOnTheBarAboveIt) {
    UseFile("{0}{2400}A\r\n");  // one long entry: the script ends playback
    QRect barPlace;
    WId activeWhilePlaying = 0;
    bool barShown = false, mainHidden = false;
    double seeksFrom = 0, afterSeeks = 0, afterResume = 0;
    bool barBackOverOther = false, barShownAfterT = false;
    WId activeAfterT = 0;
    QWidget other;  // another always-on-top window, raised over the bar
    PlayWithX({
        {300,
         [&] {
             barPlace = form_->Bar()->geometry();
             activeWhilePlaying = ActiveWindow();
             barShown = BarOnScreen();
             mainHidden = !form_->isVisible();
             ClickBar(640);  // pause
         }},
        // Keypad 6 three times and 4 once, by their keys; each press is tested before the next.
        {600,
         [&] {
             seeksFrom = form_->Engine().Fields().CurrentSecond;
             Xdo({"key", "85"});
         }},
        {100,
         [&] {
             Xdo({"key", "85"});
         }},
        {100,
         [&] {
             Xdo({"key", "85"});
         }},
        {100,
         [&] {
             Xdo({"key", "83"});
         }},
        {1200,
         [&] {
             afterSeeks = form_->Engine().Fields().CurrentSecond;
             other.setGeometry(0, 900, 400, 120);
             SetTopmost(&other);
         }},
        {800,
         [&] {
             barBackOverOther = BarOnScreen();
             Xdo({"key", "t"});
         }},
        {300,
         [&] {
             barShownAfterT = BarOnScreen();
             activeAfterT = ActiveWindow();
             ClickBar(700);  // resume
         }},
        {2200,
         [&] {
             afterResume = form_->Engine().Fields().CurrentSecond;
             Xdo({"mousemove", "--sync", "760", "980", "click", "--repeat", "2", "--delay", "80",
                  "1"});
         }},
    });

    EXPECT_EQ(barPlace, QRect(0, 1024 - 74, 1280, 74));
    EXPECT_EQ(activeWhilePlaying, xtermWindow_) << "the bar took the focus";
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(mainHidden);
    EXPECT_EQ(afterSeeks - seeksFrom, 2) << "three presses forward, one back, while paused";
    EXPECT_TRUE(barBackOverOther) << "the bar stayed under the window that covered it";
    EXPECT_TRUE(barShownAfterT);
    EXPECT_EQ(activeAfterT, xtermWindow_) << "T gave the bar the focus";
    EXPECT_GE(afterResume - afterSeeks, 1) << "the clock runs again after the second click";
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(test::TxtStartHs(*form_)->text().toStdString(),
              StopTimeText(form_->Engine().Fields().CurrentSecond));
    EXPECT_EQ(failureMessages_, 0);
}

TEST_F(PlayerDesktopTest, BarShowsOverAFocusedFullScreenWindow) {
    UseFile("{0}{2400}A\r\n");
    QProcess film;  // stands in for a video player showing the film full screen
    WId filmWindow = 0;
    bool coveredBarCameBack = false, barShownAfterT = false;
    WId activeWhileCovered = 0, activeAfterT = 0;
    bool paused = false;
    PlayWithX({
        {200,
         [&] {
             film.start("xterm", {"-fullscreen"});
             filmWindow = Xdo({"search", "--sync", "--pid", QString::number(film.processId())})
                              .section('\n', -1)
                              .toULongLong();
             Xdo({"windowactivate", "--sync", QString::number(filmWindow)});
         }},
        {1000,
         [&] {
             coveredBarCameBack = BarOnScreen();
             activeWhileCovered = ActiveWindow();
             // Activating it again restacks it over everything it manages.
             Xdo({"windowactivate", "--sync", QString::number(filmWindow)});
             Xdo({"key", "t"});
         }},
        {400,
         [&] {
             barShownAfterT = BarOnScreen();
             activeAfterT = ActiveWindow();
             ClickBar(640);
         }},
        {400,
         [&] {
             paused = state_.PauseFlag;
             Xdo({"mousemove", "--sync", "700", "980", "click", "--repeat", "2", "--delay", "80",
                  "1"});
         }},
    });
    film.kill();  // by its process id
    film.waitForFinished();

    ASSERT_NE(filmWindow, 0u);
    EXPECT_TRUE(coveredBarCameBack) << "the full-screen window hides the bar";
    EXPECT_EQ(activeWhileCovered, filmWindow);
    EXPECT_TRUE(barShownAfterT) << "T did not bring the bar over the full-screen window";
    EXPECT_EQ(activeAfterT, filmWindow) << "the bar took the focus";
    EXPECT_TRUE(paused) << "a click on the bar over the full-screen window did not pause";
}

TEST_F(PlayerDesktopTest, RightDragMovesTheBar) {
    UseFile("{0}{2400}A\r\n");
    QPoint before, after;
    PlayWithX({
        {200,
         [&] {
             before = form_->Bar()->pos();
             Xdo({"mousemove", "--sync", "300", "980", "mousedown", "3"});
             Xdo({"mousemove", "--sync", "350", "700"});
             Xdo({"mousemove", "--sync", "400", "500", "mouseup", "3"});
         }},
        {300,
         [&] {
             after = form_->Bar()->pos();
             state_.StopFlag = true;
         }},
    });
    EXPECT_EQ(before, QPoint(0, 950));
    EXPECT_EQ(after, QPoint(100, 470));
}

// What the bar showed during a whole playback started with X, each text with the moment it
// appeared (steady clock, seconds), and the moment the bar first showed.
struct BarChanges {
    struct Change {
        double at;
        QString text;
    };
    std::vector<Change> changes;
    double started = 0;

    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const Change& change : changes)
            texts.push_back(change.text);
        return texts;
    }
    // The first step comes 0.5 to 1.5 s after the start, the others one second apart.
    void ExpectOneSecondSteps() const {
        ASSERT_GE(changes.size(), 2u);
        EXPECT_GE(changes[1].at - started, 0.45);
        EXPECT_LE(changes[1].at - started, 1.55);
        for (std::size_t i = 2; i < changes.size(); ++i)
            EXPECT_NEAR(changes[i].at - changes[i - 1].at, 1.0, 0.05);
    }
    // Each change at its time after the start (the first change, the empty bar).
    void ExpectChangesAt(const std::vector<double>& seconds) const {
        ASSERT_EQ(changes.size(), seconds.size());
        for (std::size_t i = 1; i < changes.size(); ++i)
            EXPECT_NEAR(changes[i].at - started, seconds[i], 0.05) << "change " << i;
    }
};

class PlaybackTimingTest : public PlayerDesktopTest {
protected:
    BarChanges PlayAndWatchTheBar() {
        BarChanges seen;
        const auto now = [] {
            return std::chrono::duration<double>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        QTimer watch;
        watch.setInterval(5);
        watch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            Form2* bar = form_->Bar();
            if (!bar)
                return;
            const QString text = test::Find<QLabel>(*bar, "LblTexto")->text();
            if (seen.changes.empty() || seen.changes.back().text != text) {
                if (seen.changes.empty())
                    seen.started = now();
                seen.changes.push_back({now(), text});
            }
        });
        watch.start();
        PlayWithX({});
        return seen;
    }
};

TEST_F(PlaybackTimingTest, RealPlaybackShowsAndClearsTextsOnTime) {
    // At 24 frames per second: "Uno" from second 1 to 2, "Dos" from 3 to 4.
    UseFile("{24}{48}Uno\r\n{72}{96}Dos\r\n", "24");
    const BarChanges seen = PlayAndWatchTheBar();
    // The step that clears "Dos" also ends playback; the start-time box shows when.
    EXPECT_EQ(seen.Texts(), (std::vector<QString>{"", "Uno", "", "Dos"}));
    seen.ExpectOneSecondSteps();
    EXPECT_EQ(test::TxtStartHs(*form_)->text(), "0:0:4");
}

TEST_F(PlaybackTimingTest, SubRipFilePlaysToTheMillisecond) {
    // "Uno" 1.5 s to 2.2 s, "Dos/Tres" 3.0 s to 4.999 s, each on the bar at its own times. The
    // frame-rate box plays no part, even with a text that reads 0.
    UseFile(
        "\xEF\xBB\xBF"
        "1\n00:00:01,500 --> 00:00:02,200\n<i>Uno</i>\n\n"
        "2\n00:00:03,000 --> 00:00:04,999\n{\\an8}Dos\nTres\n",
        "none", "film.srt");
    const BarChanges seen = PlayAndWatchTheBar();
    // The label shows the entry's CR LF as one line break.
    EXPECT_EQ(seen.Texts(), (std::vector<QString>{"", "Uno", "", "Dos\nTres"}));
    seen.ExpectChangesAt({0, 1.5, 2.2, 3.0});
    EXPECT_EQ(test::TxtStartHs(*form_)->text(), "0:0:4");
    EXPECT_EQ(failureMessages_, 0);
}

// Files in the code pages and forms people have, with the encoding chosen in the window where
// a file is too short for any detector: the bar shows the text in its own characters.
struct BarTextRow {
    const char* name;
    std::string bytes;
    const char* choice;  // the item of CmbEncoding; "" leaves Automatic
    const char* shown;   // UTF-8
};

std::string Utf16Film(std::string_view text) {
    std::string bytes(MarkOf(TextEncoding::Utf16Le));
    AppendUtf8AsUtf16("{24}{48}" + std::string(text) + "\r\n", TextEncoding::Utf16Le, bytes);
    return bytes;
}

class BarTextTest : public PlaybackTimingTest, public ::testing::WithParamInterface<BarTextRow> {};

TEST_P(BarTextTest, TheBarShowsTheFilesCharacters) {
    const BarTextRow& row = GetParam();
    UseFile(row.bytes, "24");
    if (*row.choice) {
        auto* choice = test::Find<QComboBox>(*form_, "CmbEncoding");
        choice->setCurrentIndex(choice->findText(QString::fromLatin1(row.choice)));
        ASSERT_GT(choice->currentIndex(), 0);
    }
    const BarChanges seen = PlayAndWatchTheBar();
    EXPECT_EQ(seen.Texts(), (std::vector<QString>{"", QString::fromUtf8(row.shown)}));
    EXPECT_EQ(failureMessages_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BarTextTest,
    ::testing::Values(
        BarTextRow{"polish_cp1250", "{24}{48}Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9\n", "WINDOWS-1250",
                   "Zażółć gęślą"},
        BarTextRow{"russian_cp1251", "{24}{48}\xD1\xFA\xE5\xF8\xFC\n", "WINDOWS-1251", "Съешь"},
        BarTextRow{"chinese_gb18030", "{24}{48}\xCE\xD2\xC3\xC7\n", "GB18030", "我们"},
        BarTextRow{"hebrew_cp1255", "{24}{48}\xF9\xEC\xE5\xED\n", "WINDOWS-1255", "שלום"},
        BarTextRow{"utf16_automatic", Utf16Film("שלום|我们 Zażółć"), "", "שלום\n我们 Zażółć"}),
    test::RowName());

}  // namespace
}  // namespace trelvo
