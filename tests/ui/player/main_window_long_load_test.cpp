// A load that takes a while: the window keeps being served through it, and a second start or a
// close waits for its end instead of breaking into it.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "player/subtitle_bar.h"

namespace trelvo {
namespace {

constexpr std::size_t kLines = 4'000'000;  // 36 MB of short lines: several hundred ms to load

class LongLoadTest : public test::MainWindowTest {
protected:
    LongLoadTest() {
        test::TmrKey(*form_)->stop();  // the hotkey plays no part
        std::string bytes;
        bytes.reserve(kLines * 9);
        for (std::size_t i = 0; i < kLines; ++i)
            bytes += "{1}{2}a\r\n";
        test::TxtFileName(*form_)->setText(QString::fromStdString(WriteFile("big.sub", bytes)));
    }

    // Presses Ejecutar with a 10 ms timer running duringLoad on each tick until the list is
    // loaded (the bar shows, and playback is stopped at once); the ticks' times in ms.
    std::vector<qint64> PlayWhileTicking(const std::function<void()>& duringLoad) {
        std::vector<qint64> ticks;
        QElapsedTimer clock;
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (form_->Bar()) {
                state_.StopFlag = true;
                barShown_ = true;
                return;
            }
            ticks.push_back(clock.elapsed());
            duringLoad();
        });
        clock.start();
        tick.start();
        form_->BtnPlay_Click();
        loadMs_ = clock.elapsed();
        return ticks;
    }

    qint64 loadMs_ = 0;  // until Ejecutar returned
    bool barShown_ = false;
};

TEST_F(LongLoadTest, EventsAreServedAtLeastEvery100Ms) {
    std::vector<qint64> ticks = PlayWhileTicking([] {});
    ASSERT_TRUE(barShown_);
    ASSERT_GT(loadMs_, 200) << "the file loads too fast to show anything";
    ASSERT_FALSE(ticks.empty()) << "no event served during the load";
    ticks.insert(ticks.begin(), 0);
    qint64 longestGap = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        longestGap = std::max(longestGap, ticks[i] - ticks[i - 1]);
    EXPECT_LE(longestGap, 100) << ticks.size() << " ticks in " << loadMs_ << " ms";
    EXPECT_EQ(state_.Subtitles.size(), kLines);
}

TEST_F(LongLoadTest, AStartDuringTheLoadIsRefused) {
    std::size_t loadedWhenPressed = 0, loadedAfter = 0;
    bool barDuringLoad = false;
    PlayWhileTicking([&] {
        if (loadedWhenPressed != 0)
            return;
        loadedWhenPressed = state_.Subtitles.size();
        form_->BtnPlay_Click();  // Ejecutar or X again
        loadedAfter = state_.Subtitles.size();
        barDuringLoad = form_->Bar() != nullptr;
    });
    ASSERT_GT(loadedWhenPressed, 0u);
    EXPECT_EQ(loadedAfter, loadedWhenPressed) << "the second start loaded nothing";
    EXPECT_FALSE(barDuringLoad);
    EXPECT_TRUE(barShown_) << "the first start plays once loaded";
    EXPECT_EQ(state_.Subtitles.size(), kLines);
}

TEST_F(LongLoadTest, ACloseDuringTheLoadWaitsForItsEnd) {
    bool visibleAfterClose = false, closed = false;
    PlayWhileTicking([&] {
        if (closed)
            return;
        closed = true;
        form_->close();
        visibleAfterClose = form_->isVisible();
    });
    ASSERT_TRUE(closed);
    EXPECT_TRUE(visibleAfterClose) << "the load goes on";
    EXPECT_EQ(state_.Subtitles.size(), kLines);
    EXPECT_FALSE(form_->isVisible()) << "closed at the load's end";
    EXPECT_FALSE(barShown_) << "nothing played";
}

}  // namespace
}  // namespace trelvo
