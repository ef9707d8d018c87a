/*
 * Tests the main window's encoding choice: the list it offers, how a choice is stored in the user
 * preferences and picked up by a new window, and what encoding a played file is read with. Choose
 * sets the box and runs its click handler. PlayAndReadTheBar plays a written file and samples the
 * subtitle bar while playback runs. The label read by Used then names the encoding the last file
 * was read with.
 */
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "find_control.h"
#include "formats/utf16_text.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "player/main_window.h"
#include "player/subtitle_bar.h"
#include "settings/user_preferences.h"

namespace trelvo {
namespace {

class EncodingChoiceTest : public test::MainWindowTest {
protected:
    QComboBox* Choice() const { return test::Find<QComboBox>(*form_, "CmbEncoding"); }
    QString Used() const { return test::Find<QLabel>(*form_, "LblEncodingUsed")->text(); }

    void Choose(const QString& name) {
        // findText gives -1 for a name the list lacks, which setCurrentIndex takes as no
        // selection.
        Choice()->setCurrentIndex(Choice()->findText(name));
        form_->CmbEncoding_Click();
    }

    // Plays path with Play and gives the bar's first text.
    QString PlayAndReadTheBar(const std::string& path) {
        test::TxtFileName(*form_)->setText(QString::fromStdString(path));
        QString barText;
        QTimer watch;
        watch.setInterval(20);
        // BtnPlay_Click serves events until playback ends, so this timer fires while the bar
        // exists. The isEmpty guard keeps the first text it sees.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (Form2* bar = form_->Bar(); bar && barText.isEmpty())
                barText = test::Find<QLabel>(*bar, "LblTexto")->text();
        });
        watch.start();
        form_->BtnPlay_Click();
        return barText;
    }
};

TEST_F(EncodingChoiceTest, AutomaticFirstThenTheCommonEncodings) {
    ASSERT_GT(Choice()->count(), 10);
    EXPECT_EQ(Choice()->itemText(0), "Automatica");
    EXPECT_EQ(Choice()->currentIndex(), 0);
    for (const char* name : {"UTF-8", "WINDOWS-1250", "WINDOWS-1251", "GB18030", "WINDOWS-1255"})
        EXPECT_GE(Choice()->findText(name), 1) << name;
    EXPECT_EQ(Used(), "");
}

TEST_F(EncodingChoiceTest, TheChoiceIsRememberedAndReadsTheFile) {
    // "Съешь" as a Russian Windows program writes it; too short for any detector.
    const std::string path = WriteFile("ru.sub", "{0}{24}\xD1\xFA\xE5\xF8\xFC\n");
    Choose("WINDOWS-1251");
    EXPECT_EQ(UserPreferences::Load(context_.SettingsFolder()).Get("encoding"), "WINDOWS-1251");
    EXPECT_EQ(PlayAndReadTheBar(path), QString::fromUtf8("Съешь"));
    EXPECT_EQ(Used(), "WINDOWS-1251");

    // A new window starts with the remembered choice; Automatic is remembered as no choice.
    Form1 again(context_, state_);
    EXPECT_EQ(test::Find<QComboBox>(again, "CmbEncoding")->currentText(), "WINDOWS-1251");
    Choose("Automatica");
    // The "unset" default tells a missing key from an empty one. Getting "" shows that Automatica
    // is stored as an empty value.
    EXPECT_EQ(UserPreferences::Load(context_.SettingsFolder()).Get("encoding", "unset"), "");
}

TEST_F(EncodingChoiceTest, AUtf16FileShowsItsTextWhateverTheChoice) {
    // The file opens with the UTF-16LE mark, so it is read as UTF-16 even with WINDOWS-1252
    // chosen. The | becomes a line break on the bar.
    std::string bytes(MarkOf(TextEncoding::Utf16Le));
    AppendUtf8AsUtf16("{0}{24}שלום|我们\r\n", TextEncoding::Utf16Le, bytes);
    const std::string path = WriteFile("he.sub", bytes);
    Choose("WINDOWS-1252");
    EXPECT_EQ(PlayAndReadTheBar(path), QString::fromUtf8("שלום\n我们"));
    EXPECT_EQ(Used(), "UTF-16LE");
}

}  // namespace
}  // namespace trelvo
