// The failure message says where and why a file could not be used, in the chosen language: the
// player's cannot-play message, the synchronizer's and the merger's.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "find_control.h"
#include "lang/language_choice.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "param_names.h"

namespace trelvo::test {
namespace {

// Language of a row that keeps the program's built-in texts: ChooseLanguage copies and chooses
// nothing.
constexpr const char* kBuiltIn = "";

// Declared ahead so ReasonRow's action can take the fixture before the fixture is defined.
class FailureReasonsTest;

// One failure case: its row name, the language chosen, what the test does, and the cause the
// message must give.
struct ReasonRow {
    const char* name;
    const char* language;  // a shipped language file, or kBuiltIn
    std::function<void(FailureReasonsTest&)> act;
    std::string expected;
};

// The using declarations make form_ and FilePath public, so the row lambdas outside the class can
// reach them.
class FailureReasonsTest : public MainWindowTest, public ::testing::WithParamInterface<ReasonRow> {
public:
    using MainWindowTest::form_;
    using ProgramFolderUiTest::FilePath;

    // The form already exists, so besides saving the choice the language is loaded straight into
    // state_.Languages for the messages that follow.
    void ChooseLanguage(const char* file) {
        if (*file == '\0')
            return;
        QFile::copy(QStringLiteral(TRELVO_PROGRAM_FOLDER "/") + QString::fromLatin1(file),
                    QString::fromStdString(FilePath(file)));
        SaveLanguageChoice(context_.programFolder, file);
        LoadLanguageChoice(context_.programFolder, {context_.programFolder}, state_.Languages);
    }

    // Writes the file, puts its path in the main window's file box and presses Play.
    void Play(std::string_view name, std::string_view bytes) {
        test::TxtFileName(*form_)->setText(QString::fromStdString(WriteFile(name, bytes)));
        form_->BtnPlay_Click();
    }

    // A valid one-subtitle MicroDVD file goes in the file box first, so the tool opens; the open
    // window is then found among the visible top-level widgets by its class name. If none matches,
    // the failure is recorded and the main window is returned, so later Find calls fail too
    // instead of crashing.
    QWidget* OpenTool(void (Form1::*open)(), std::string_view className,
                      std::string_view fileBoxName) {
        test::TxtFileName(*form_)->setText(
            QString::fromStdString(WriteFile(fileBoxName, "{24}{48}A\r\n")));
        (form_.get()->*open)();
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (topLevel->isVisible() && topLevel->metaObject()->className() == className)
                return topLevel;
        ADD_FAILURE() << className << " did not open";
        return form_.get();
    }

    // The tool opens on a valid file, which is then overwritten with bytes, so the bad content is
    // only met when BtnSinc is pressed; originalRate is typed into the editable rate box.
    void Resync(std::string_view name, std::string_view bytes, const char* originalRate) {
        QWidget* window = OpenTool(&Form1::ImgSinc_Click, "trelvo::Form4", name);
        WriteFile(name, bytes);
        test::Find<QComboBox>(*window, "CmbOrigFR")->setEditText(QString::fromLatin1(originalRate));
        test::Find<QPushButton>(*window, "BtnSinc")->click();
    }

    // As Resync, but with one hour typed as the estimated time and BtnEstim pressed.
    void Estimate(std::string_view name, std::string_view bytes) {
        QWidget* window = OpenTool(&Form1::ImgSinc_Click, "trelvo::Form4", name);
        WriteFile(name, bytes);
        test::Find<QLineEdit>(*window, "TxtEstimeT")->setText(QStringLiteral("1:00:00"));
        test::Find<QPushButton>(*window, "BtnEstim")->click();
    }

    // The tool is opened with a file that is never merged; the first part is a valid file, while
    // the second part's path is used as given and may not exist.
    void Merge(std::string_view part1, const std::string& part2) {
        QWidget* window = OpenTool(&Form1::ImgFus_Click, "trelvo::Form6", "unused.sub");
        test::Find<QLineEdit>(*window, "Txt1File")
            ->setText(QString::fromStdString(WriteFile(part1, "{1}{2}a\r\n")));
        test::Find<QLineEdit>(*window, "Txt2File")->setText(QString::fromStdString(part2));
        test::Find<QPushButton>(*window, "BtnFusionar")->click();
    }
};

// Each row must raise exactly one failure message giving the expected cause. Tool windows are
// closed afterwards so none is left open for the next row.
TEST_P(FailureReasonsTest, MessageSaysWhereAndWhyInTheChosenLanguage) {
    ChooseLanguage(GetParam().language);
    GetParam().act(*this);
    EXPECT_EQ(failureMessages_, 1);
    EXPECT_EQ(failureCause_, GetParam().expected);
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel != form_.get() && topLevel->isVisible())
            topLevel->close();
}

constexpr std::string_view kSixthLineBroken =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03 --> 00:00:04\r\nB\r\n";

// The built-in rows expect Spanish messages, the English rows English ones.
const ReasonRow kRows[] = {
    {"player_time_line_builtin", kBuiltIn,
     [](FailureReasonsTest& t) { t.Play("malformed.srt", kSixthLineBroken); },
     "malformed.srt, linea 6: la linea de tiempos no es de la forma 00:00:01,000 --> "
     "00:00:02,000"},
    {"player_time_line_english", "English.Lng",
     [](FailureReasonsTest& t) { t.Play("malformed.srt", kSixthLineBroken); },
     "malformed.srt, line 6: the time line is not of the form 00:00:01,000 --> 00:00:02,000"},
    {"player_microdvd_line_spanish_file", "Espanol.Lng",
     [](FailureReasonsTest& t) { t.Play("notes.sub", "{24}{48}A\r\nno braces here\r\n"); },
     "notes.sub, linea 2: la linea no es de la forma {inicio}{fin}texto: falta una llave }"},
    {"player_empty_file", "English.Lng", [](FailureReasonsTest& t) { t.Play("empty.sub", ""); },
     "empty.sub: the file has no subtitles"},
    {"player_start_out_of_range", "English.Lng",
     [](FailureReasonsTest& t) {
         // A start hour far past any film, so the start position cannot be reached.
         test::TxtStartHs(*t.form_)->setText(QStringLiteral("99999999999"));
         t.Play("film.sub", "{24}{48}A\r\n");
     },
     "the start position is out of range"},
    {"synchronizer_conversion", "English.Lng",
     [](FailureReasonsTest& t) { t.Resync("film.sub", "{10}{20}x\r\n", "abc"); },
     "film.sub, line 1: the frame conversion divides by zero or overflows"},
    {"synchronizer_estimate_names_the_format", "English.Lng",
     [](FailureReasonsTest& t) {
         // A SubRip file holds times, not frames, so there is nothing for the estimate to start
         // from.
         t.Estimate("film.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n");
     },
     "film.srt: a SubRip file has no frames to estimate from"},
    {"merger_missing_part", "English.Lng",
     [](FailureReasonsTest& t) { t.Merge("parte1.sub", t.FilePath("missing.sub")); },
     "missing.sub: cannot be opened for reading"},
    {"merger_missing_part_builtin", kBuiltIn,
     [](FailureReasonsTest& t) { t.Merge("parte1.sub", t.FilePath("missing.sub")); },
     "missing.sub: no se puede abrir para leer"},
};

// RowName gives each case the name of its row.
INSTANTIATE_TEST_SUITE_P(Failures, FailureReasonsTest, ::testing::ValuesIn(kRows), RowName());

}  // namespace
}  // namespace trelvo::test
