// The exact way's choice on the main window: remembered for the user, and playing a MicroDVD
// file to the millisecond when chosen.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>

#include "find_control.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "player/subtitle_bar.h"
#include "settings/user_preferences.h"

namespace trelvo {
namespace {

class MainWindowTimingTest : public test::MainWindowTest {
protected:
    QCheckBox* ChkExact() const { return test::Find<QCheckBox>(*form_, "ChkExact"); }

    // Plays file and returns the bar's texts with the milliseconds since the first one.
    std::vector<std::pair<qint64, QString>> PlayAndWatch(const std::string& file) {
        test::TxtFileName(*form_)->setText(QString::fromStdString(file));
        std::vector<std::pair<qint64, QString>> seen;
        QElapsedTimer sinceStart;
        QTimer watch;
        watch.setInterval(2);
        watch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!form_->Bar())
                return;
            const QString text = test::Find<QLabel>(*form_->Bar(), "LblTexto")->text();
            if (seen.empty())
                sinceStart.start();
            if (seen.empty() || seen.back().second != text)
                seen.push_back({sinceStart.elapsed(), text});
        });
        watch.start();
        form_->BtnPlay_Click();
        return seen;
    }
};

TEST_F(MainWindowTimingTest, ChoiceIsRememberedForTheNextStart) {
    EXPECT_FALSE(ChkExact()->isChecked()) << "MicroDVD steps whole seconds unless asked";
    ChkExact()->click();
    EXPECT_EQ(UserPreferences::Load(context_.SettingsFolder()).Get("exact-timing"), "1");

    Form1 again(context_, state_, std::make_unique<test::ScriptedKeyState>());
    again.Form_Load();
    EXPECT_TRUE(test::Find<QCheckBox>(again, "ChkExact")->isChecked());
    test::Find<QCheckBox>(again, "ChkExact")->click();
    EXPECT_EQ(UserPreferences::Load(context_.SettingsFolder()).Get("exact-timing"), "0");
}

TEST_F(MainWindowTimingTest, ExactMicroDvdShowsAtItsFramesAndOverlapsTogether) {
    ChkExact()->setChecked(true);
    // At 25 frames a second: A 0.2 to 0.6 s, B 0.4 to 0.8 s.
    const auto seen = PlayAndWatch(WriteFile("a.sub", "{5}{15}A\r\n{10}{20}B|b\r\n"));
    // The pass that clears B also ends playback and closes the bar.
    ASSERT_EQ(seen.size(), 4u);
    const std::vector<QString> texts = {"", "A", "A\nB\nb", "B\nb"};
    const std::vector<qint64> at = {0, 200, 400, 600};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].second, texts[i]) << "change " << i;
        // The watch looks every 2 ms, and a busy machine may keep it waiting a little.
        EXPECT_LE(std::llabs(seen[i].first - at[i]), 40) << "change " << i;
    }
    EXPECT_EQ(test::TxtStartHs(*form_)->text(), "0:0:0");
    EXPECT_EQ(failureMessages_, 0);
}

// Window tests run with no session bus: the follow choice cannot list anything, and says so.
TEST_F(MainWindowTimingTest, WithoutASessionBusTheFollowChoiceIsGreyedAndSaysWhy) {
    const auto* choice = test::Find<QComboBox>(*form_, "CmbFollow");
    EXPECT_FALSE(choice->isEnabled());
    EXPECT_EQ(choice->count(), 1);
    const auto* why = test::Find<QLabel>(*form_, "LblNoSessionBus");
    EXPECT_TRUE(why->isVisibleTo(form_.get()));
    EXPECT_EQ(why->text(), "Sin bus de sesion");
    EXPECT_FALSE(test::Find<QLabel>(*form_, "LblPlayerQuit")->isVisibleTo(form_.get()));
}

}  // namespace
}  // namespace trelvo
