/*
 * Drives the synchronizer window Form4: its layout and language texts, the characters its delay
 * and duration boxes accept, re-timing a file with BtnSinc and estimating a frame rate with
 * BtnEstim. The window reads its file name through a callable; Open stores the name in fileBox_
 * and passes a lambda that reads it on each call. A retime writes the input's file name plus .txt
 * and disables both buttons under a working caption while it yields. It reports failures through
 * context_.showFailureMessage. An estimate writes its result into LblRate or empties it.
 */
#include "tools/sync_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <ostream>
#include <tuple>

#include "find_control.h"
#include "formats/text_lines.h"
#include "lang/language_file.h"
#include "param_names.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::ProgramFolderUiTest;

class SyncWindowTest : public ProgramFolderUiTest {
protected:
    // A loaded synchronizer whose file box names fileBox.
    Form4* Open(const std::string& fileBox) {
        fileBox_ = fileBox;
        // The lambda reads fileBox_ when called, not when made, so the fixture must outlive the
        // window.
        auto* window = new Form4(context_, nullptr, [this] { return fileBox_; });
        window->Form_Load();
        return window;
    }
    // Leaves the two editable rate boxes and the delay box as a user would before pressing
    // BtnSinc.
    static void SetRates(Form4& window, const char* orig, const char* dest, const char* delay) {
        test::Find<QComboBox>(window, "CmbOrigFR")->setEditText(QString::fromLatin1(orig));
        test::Find<QComboBox>(window, "CmbDestFR")->setEditText(QString::fromLatin1(dest));
        test::Find<QLineEdit>(window, "TxtDelay")->setText(QString::fromLatin1(delay));
    }
    static std::string Lines(int count, const std::string& line) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += line;
        return text;
    }

    std::string fileBox_;
};

TEST_F(SyncWindowTest, ControlsTextsAndPlacesAsDesigned) {
    Form4* window = Open("");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Sincronizar");
    EXPECT_EQ(window->size(), QSize(244, 175));

    const struct {
        const char* name;
        QRect geometry;
    } boxes[] = {{"CmbOrigFR", {8, 24, 105, 21}}, {"TxtDelay", {128, 24, 105, 19}},
                 {"CmbDestFR", {8, 80, 105, 21}}, {"BtnSinc", {128, 72, 105, 25}},
                 {"Shape1", {8, 112, 225, 1}},    {"TxtEstimeT", {8, 136, 121, 19}},
                 {"BtnEstim", {136, 136, 97, 17}}};
    for (const auto& box : boxes)
        EXPECT_EQ(test::Find<QWidget>(*window, box.name)->geometry(), box.geometry) << box.name;

    const struct {
        const char* name;
        const char* text;
        QPoint place;
    } labels[] = {{"Label1", "Frame Rate Original", {8, 8}},
                  {"Label3", "Delay", {128, 8}},
                  {"Label2", "Frame Rate Deseado", {8, 64}},
                  {"Label4", "Duracion de la pelicula", {8, 120}},
                  {"LblRate", "", {8, 160}}};
    for (const auto& label : labels) {
        EXPECT_EQ(test::Find<QLabel>(*window, label.name)->text(), label.text) << label.name;
        EXPECT_EQ(test::Find<QLabel>(*window, label.name)->pos(), label.place) << label.name;
    }
    EXPECT_EQ(test::Find<QPushButton>(*window, "BtnSinc")->text(), "Sincronizar");
    EXPECT_EQ(test::Find<QPushButton>(*window, "BtnEstim")->text(), "Estimar FRate");

    // Both rate boxes hold the same seven rates, with 29.97 fourth and 23.976 selected.
    for (const char* name : {"CmbOrigFR", "CmbDestFR"}) {
        const auto* box = test::Find<QComboBox>(*window, name);
        EXPECT_TRUE(box->isEditable());
        ASSERT_EQ(box->count(), 7);
        EXPECT_EQ(box->itemText(3), "29.97");
        EXPECT_EQ(box->currentText(), "23.976");
    }
    // Both number boxes start at 0 and are right-aligned.
    for (const char* name : {"TxtDelay", "TxtEstimeT"}) {
        EXPECT_EQ(test::Find<QLineEdit>(*window, name)->text(), "0");
        EXPECT_TRUE(test::Find<QLineEdit>(*window, name)->alignment() & Qt::AlignRight);
    }
    window->close();
}

TEST_F(SyncWindowTest, LanguageChangesControlsButNotTheCaption) {
    // Each entry of the language file is one control text. The test expects the fourth on Label4
    // and the fifth on BtnSinc.
    WriteFile("Test.Lng",
              "4:Original rate\r\n4:Delay (s)\r\n4:Wanted rate\r\n4:Film length\r\n"
              "4:Synchronize\r\n4:Estimate\r\n");
    // The language is loaded before Open, so its texts are in place when the window loads.
    LoadLanguage(FilePath("Test.Lng"), state_.Languages);
    Form4* window = Open("");
    EXPECT_EQ(test::Find<QLabel>(*window, "Label4")->text(), "Film length");
    EXPECT_EQ(test::Find<QPushButton>(*window, "BtnSinc")->text(), "Synchronize");
    // The caption is not among the translated texts.
    EXPECT_EQ(window->windowTitle(), "Sincronizar");
    window->close();
}

// One typing case: the keys typed into a box, and the box's text afterwards.
struct TypingRow {
    std::string name;
    const char* box;
    std::string typed;  // "\b" stands for Backspace, "\x7f" for Delete after Home
    QString text;       // the box's text afterwards, starting from "0"
};

class SyncBoxTypingTest : public ProgramFolderUiTest,
                          public ::testing::WithParamInterface<TypingRow> {};

TEST_P(SyncBoxTypingTest, KeepsOnlyTheCharactersTheBoxTakes) {
    // A window that is built but never loaded or shown is enough to test the boxes' key filtering.
    Form4 window(context_, nullptr, [] { return std::string(); });
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(GetParam().box));
    box->setFocus();
    // The cursor goes after the starting 0, so typed characters are appended to it.
    box->end(false);
    for (const char c : GetParam().typed) {
        if (c == '\b') {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (c == '\x7f') {
            // Home first, so Delete removes the leading 0, as the DelayStillDeletes row expects.
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, QString(QChar::fromLatin1(c)));
        }
    }
    EXPECT_EQ(box->text(), GetParam().text);
}

// With the starting 0, typing -1:30 gives 0-1:30. The delay takes digits, colon and minus; the
// duration takes only digits and colon. Neither box acts on Backspace.
INSTANTIATE_TEST_SUITE_P(
    Rows, SyncBoxTypingTest,
    ::testing::Values(TypingRow{"DelayTakesDigitsColonAndMinus", "TxtDelay", "-1:30", "0-1:30"},
                      TypingRow{"DelayRefusesOtherCharacters", "TxtDelay", "a .+,/;", "0"},
                      TypingRow{"DelayIgnoresBackspace", "TxtDelay", "5\b\b", "05"},
                      TypingRow{"DelayStillDeletes", "TxtDelay", "\x7f", ""},
                      TypingRow{"DurationTakesDigitsAndColon", "TxtEstimeT", "1:2:3", "01:2:3"},
                      TypingRow{"DurationRefusesMinus", "TxtEstimeT", "-9", "09"},
                      TypingRow{"DurationIgnoresBackspace", "TxtEstimeT", "\b", "0"}),
    test::RowName{});

TEST_F(SyncWindowTest, DelayTakesAPointOnlyForAFileTimedInMilliseconds) {
    const std::string subRip = WriteFile("film.srt", "1\n00:00:02,000 --> 00:00:03,000\nx\n");
    const std::string microDvd = WriteFile("film.sub", "{50}{75}x\r\n");
    // SubRip times are in milliseconds, so -1.25 s moves 00:00:02,000 to 00:00:00,750. The
    // MicroDVD box drops the point and shows -125. Then -1 is set, which at 25 frames per second
    // moves {50}{75} by 25 frames to {25}{50}.
    for (const auto& [file, shown, written] :
         {std::tuple{subRip, "-1.25", "1\r\n00:00:00,750 --> 00:00:01,750\r\nx\r\n\r\n"},
          std::tuple{microDvd, "-125", "{25}{50}x\r\n"}}) {
        Form4* window = Open(file);
        // An empty delay makes the typed text the box's whole text.
        SetRates(*window, "25", "25", "");
        auto* box = test::Find<QLineEdit>(*window, "TxtDelay");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("-1.25"));
        EXPECT_EQ(box->text().toStdString(), shown) << file;
        if (file == microDvd)
            box->setText(QStringLiteral("-1"));

        test::Find<QPushButton>(*window, "BtnSinc")->click();

        // The output is the input's file name plus .txt in the program folder. The SubRip output
        // uses CRLF and ends each entry with an empty line.
        EXPECT_EQ(ReadFile(std::filesystem::path(file).filename().string() + ".txt"), written);
        window->close();
    }
}

TEST_F(SyncWindowTest, RetimeShowsWorkingCaptionRefusesOtherWorkAndReadsDelayAfterYields) {
    // 1200 lines give the retime room to yield, and the timer below runs at that yield.
    const std::string input = WriteFile("film.sub", Lines(1200, "{10}{20}x\r\n"));
    Form4* window = Open("  " + input + " ");
    SetRates(*window, "25", "25", "0");
    QString captionDuringYield;
    bool sincEnabled = true, estimEnabled = true, closed = true;
    QTimer::singleShot(0, window, [&] {
        captionDuringYield = window->windowTitle();
        sincEnabled = test::Find<QPushButton>(*window, "BtnSinc")->isEnabled();
        estimEnabled = test::Find<QPushButton>(*window, "BtnEstim")->isEnabled();
        closed = window->close();
        // Changing the delay mid-run shows when the window reads it again.
        test::Find<QLineEdit>(*window, "TxtDelay")->setText("1");
    });

    test::Find<QPushButton>(*window, "BtnSinc")->click();

    EXPECT_EQ(captionDuringYield, "Sincronizando...");
    EXPECT_FALSE(sincEnabled);
    EXPECT_FALSE(estimEnabled);
    EXPECT_FALSE(closed);
    EXPECT_EQ(window->windowTitle(), "Sincronizar");
    EXPECT_TRUE(test::Find<QPushButton>(*window, "BtnSinc")->isEnabled());
    EXPECT_EQ(failureMessages_, 0);
    const std::vector<std::string> out = SplitTextLines(ReadFile("film.sub.txt"));
    ASSERT_EQ(out.size(), 1200u);
    EXPECT_EQ(out[499], "{10}{20}x");
    EXPECT_EQ(out[500], "{35}{45}x");  // the delay typed during the yield: 25 frames
    // The input file is left unchanged; only the .txt copy is written.
    EXPECT_EQ(ReadFile("film.sub"), Lines(1200, "{10}{20}x\r\n"));
    window->close();
}

TEST_F(SyncWindowTest, FailureShowsTheMessageOverTheWorkingWindowThenRestoresTheCaption) {
    const std::string input = WriteFile("film.sub", "{10}{20}x\r\n");
    Form4* window = Open(input);
    // The unreadable original rate makes converting the first line fail.
    SetRates(*window, "abc", "25", "0");
    QString captionAtMessage;
    QWidget* messageParent = nullptr;
    // Records the message's parent and the caption it appeared over.
    context_.showFailureMessage = [&](QWidget* parent, const std::string& cause) {
        ++failureMessages_;
        failureCause_ = cause;
        messageParent = parent;
        captionAtMessage = window->windowTitle();
    };

    test::Find<QPushButton>(*window, "BtnSinc")->click();

    EXPECT_EQ(failureMessages_, 1);
    EXPECT_EQ(messageParent, window);
    EXPECT_EQ(failureCause_,
              "film.sub, linea 1: la conversion de frames divide por cero o se desborda")
        << "the line that could not be converted";
    EXPECT_EQ(captionAtMessage, "Sincronizando...");
    EXPECT_EQ(window->windowTitle(), "Sincronizar");
    // The output file is created before the first line fails, so it exists but is empty.
    EXPECT_TRUE(std::filesystem::exists(FilePath("film.sub.txt")));
    EXPECT_EQ(ReadFile("film.sub.txt"), "");
    window->close();
}

// An empty name, a folder and a missing file each give no output, no message and no caption
// change.
TEST_F(SyncWindowTest, FileBoxNotNamingAPlainFileDoesNothing) {
    WriteFile("keep.sub", "{1}{2}x\r\n");
    for (const std::string& name :
         {std::string(), context_.programFolder, FilePath("missing.sub")}) {
        Form4* window = Open(name);
        test::Find<QPushButton>(*window, "BtnSinc")->click();
        EXPECT_EQ(window->windowTitle(), "Sincronizar");
        EXPECT_FALSE(std::filesystem::exists(name + ".txt")) << name;
        window->close();
    }
    EXPECT_EQ(failureMessages_, 0);
}

TEST_F(SyncWindowTest, EstimateFillsOrEmptiesTheLabel) {
    const std::string input = WriteFile("film.sub", "{1}{2}a\r\n{100}{719}Fin\r\n");
    Form4* window = Open(input);
    auto* duration = test::Find<QLineEdit>(*window, "TxtEstimeT");
    auto* label = test::Find<QLabel>(*window, "LblRate");
    auto* estimate = test::Find<QPushButton>(*window, "BtnEstim");

    duration->setText("30");
    estimate->click();
    // The expected text agrees with the last end frame, 719, over 30 seconds, which is 23.9666...,
    // kept to three decimals after a leading space.
    EXPECT_EQ(label->text(), " 23.966");
    EXPECT_EQ(failureMessages_, 0);

    // A duration of exactly 0 empties the label without a message.
    duration->setText("0");
    estimate->click();
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(failureMessages_, 0);

    // The label is filled again first, so that emptying it with 00 can be seen.
    duration->setText("30");
    estimate->click();
    duration->setText("00");  // zero seconds, but not the text "0": no rate can be computed
    estimate->click();
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(failureMessages_, 1);
    window->close();
}

}  // namespace
}  // namespace trelvo
