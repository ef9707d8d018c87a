/*
 * Drives the merge window Form6 through its buttons and checks what it shows and what it writes.
 * Open builds and loads a window, and SetParts fills the two read-only name boxes with setText,
 * which read-only does not block. A merge writes part one followed by part two to part one's name
 * plus .txt, with part two's frames moved past part one's last end frame. While the merge runs,
 * the window is disabled under a working caption and refuses to close; afterwards it is enabled
 * again with its usual caption. Failures go through context_.showFailureMessage, and
 * failureMessages_ counts them.
 */
#include "tools/merge_window.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "find_control.h"
#include "modal_dialog.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::ProgramFolderUiTest;
using test::WhenModalShows;

class MergeWindowTest : public ProgramFolderUiTest {
protected:
    Form6* Open() {
        auto* window = new Form6(context_, nullptr);
        window->Form_Load();
        return window;
    }
    static void SetParts(Form6& window, const std::string& part1, const std::string& part2) {
        test::Find<QLineEdit>(window, "Txt1File")->setText(QString::fromStdString(part1));
        test::Find<QLineEdit>(window, "Txt2File")->setText(QString::fromStdString(part2));
    }
};

TEST_F(MergeWindowTest, ControlsTextsAndPlacesAsDesigned) {
    Form6* window = Open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Fusionar");
    EXPECT_EQ(window->size(), QSize(224, 118));
    // Each control's expected name and rectangle. A mismatch reports the control's name.
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {{"Txt1File", {8, 24, 177, 19}},
                    {"BtnSearch1", {192, 24, 25, 17}},
                    {"Txt2File", {8, 64, 177, 19}},
                    {"BtnSearch2", {192, 64, 25, 17}},
                    {"BtnFusionar", {8, 96, 105, 17}}};
    for (const auto& control : controls)
        EXPECT_EQ(test::Find<QWidget>(*window, control.name)->geometry(), control.geometry)
            << control.name;
    EXPECT_EQ(test::Find<QLabel>(*window, "Label1")->text(), "Subtitulo parte 1");
    EXPECT_EQ(test::Find<QLabel>(*window, "Label2")->pos(), QPoint(8, 48));
    EXPECT_EQ(test::Find<QPushButton>(*window, "BtnSearch2")->text(), "...");
    EXPECT_EQ(test::Find<QPushButton>(*window, "BtnFusionar")->text(), "Fusionar");
    EXPECT_TRUE(test::Find<QLineEdit>(*window, "Txt1File")->isReadOnly());
    EXPECT_EQ(test::Find<QLineEdit>(*window, "Txt2File")->text(), "");
    window->close();
}

TEST_F(MergeWindowTest, MergeRunsDisabledUnderItsWorkingCaption) {
    std::string part1;
    // 700 lines make the merge long enough that it yields to the event loop, which is when the
    // zero-length timer below runs.
    for (int i = 0; i < 700; ++i)
        part1 += "{1}{2}a\r\n";
    part1 += "{900}{950}Fin\r\n";
    const std::string path1 = WriteFile("parte1.sub", part1);
    const std::string path2 = WriteFile("parte2.sub", "{10}{20}  Hola  \r\n");
    Form6* window = Open();
    // Spaces around part one's name must be trimmed, since the result is read back as
    // parte1.sub.txt.
    SetParts(*window, "  " + path1 + " ", path2);
    QString captionDuringYield;
    bool enabledDuringYield = true, closed = true;
    // This runs inside the click, during the merge's yield, and records what the window looks like
    // mid-merge. close() returning false shows the window refuses to close while working.
    QTimer::singleShot(0, window, [&] {
        captionDuringYield = window->windowTitle();
        enabledDuringYield = window->isEnabled();
        closed = window->close();
    });

    test::Find<QPushButton>(*window, "BtnFusionar")->click();

    EXPECT_EQ(captionDuringYield, "Fusionando...");
    EXPECT_FALSE(enabledDuringYield);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Fusionar");
    EXPECT_EQ(failureMessages_, 0);
    // Part two is shifted by part one's last end frame, 950, so {10}{20} becomes {960}{970}. Its
    // text also loses the surrounding spaces.
    EXPECT_EQ(ReadFile("parte1.sub.txt"), part1 + "{960}{970}Hola\r\n");
    window->close();
}

TEST_F(MergeWindowTest, FailureMessageComesOverAnEnabledWindowAndKeepsPartOne) {
    const std::string path1 = WriteFile("parte1.sub", "{1}{2}a\r\n");
    Form6* window = Open();
    // Part two is missing, so the merge fails after part one has been read.
    SetParts(*window, path1, FilePath("missing.sub"));
    bool enabledAtMessage = false;
    // Replaces the message hook so it also records whether the window was enabled when the message
    // came. It still counts messages in failureMessages_.
    context_.showFailureMessage = [&](QWidget*, const std::string& cause) {
        ++failureMessages_;
        failureCause_ = cause;
        enabledAtMessage = window->isEnabled();
    };

    test::Find<QPushButton>(*window, "BtnFusionar")->click();

    EXPECT_EQ(failureMessages_, 1);
    EXPECT_TRUE(enabledAtMessage);
    // The cause names the file by its last path component, not its full path, followed by the
    // reason.
    EXPECT_EQ(failureCause_, "missing.sub: no se puede abrir para leer");
    EXPECT_EQ(window->windowTitle(), "Fusionar");
    // Part one's lines were already written when part two failed, so the output holds them alone.
    EXPECT_EQ(ReadFile("parte1.sub.txt"), "{1}{2}a\r\n");
    window->close();
}

TEST_F(MergeWindowTest, EmptyPartNameIsRefusedWithoutTouchingAnyFile) {
    const std::string path1 = WriteFile("parte1.sub", "{1}{2}a\r\n");
    // A stale output shows whether the refused merge touched any file.
    WriteFile("parte1.sub.txt", "older merge");
    Form6* window = Open();
    // A name made only of spaces counts as empty once trimmed.
    SetParts(*window, path1, "   ");

    test::Find<QPushButton>(*window, "BtnFusionar")->click();

    EXPECT_EQ(failureMessages_, 1);
    EXPECT_EQ(ReadFile("parte1.sub.txt"), "older merge");
    window->close();
}

TEST_F(MergeWindowTest, SearchButtonsFillTheirBoxAndCancelLeavesIt) {
    const std::string chosen = WriteFile("chosen.sub", "{1}{2}a\r\n");
    Form6* window = Open();
    SetParts(*window, "", "kept.sub");

    QString filterShown;
    // WhenModalShows returns a driver that acts on the next file dialog shown; holding it in a
    // variable keeps it active. fileNameEdit is the name box of Qt's own file dialog, and Return
    // accepts the typed name.
    auto chooser = WhenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        filterShown = dialog->selectedNameFilter();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(QString::fromStdString(chosen));
        QTest::keyClick(name, Qt::Key_Return);
    });
    test::Find<QPushButton>(*window, "BtnSearch1")->click();
    EXPECT_EQ(filterShown.toStdString(), "Subtitulo (*.sub;*.txt;*.srt)");
    EXPECT_EQ(test::Find<QLineEdit>(*window, "Txt1File")->text().toStdString(), chosen);

    // Rejecting the dialog must leave Txt2File's earlier text in place.
    auto canceller = WhenModalShows<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    test::Find<QPushButton>(*window, "BtnSearch2")->click();
    EXPECT_EQ(test::Find<QLineEdit>(*window, "Txt2File")->text(), "kept.sub");
    window->close();
}

TEST_F(MergeWindowTest, EachSearchOpensAFreshDialogThatLeavesNothingBehind) {
    const std::string chosen = WriteFile("chosen.sub", "{1}{2}a\r\n");
    Form6* window = Open();

    // QPointer turns null when its object is deleted, so these show whether the dialog and its
    // completion popup were destroyed after the choice.
    QPointer<QFileDialog> first;
    QPointer<QWidget> firstPopup;
    auto chooser = WhenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        first = dialog;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        // The name box's completion popup, which showed over the next window when it outlived
        // its dialog.
        firstPopup = name->completer()->popup();
        name->setText(QString::fromStdString(chosen));
        QTest::keyClick(name, Qt::Key_Return);
    });
    test::Find<QPushButton>(*window, "BtnSearch1")->click();
    ASSERT_EQ(test::Find<QLineEdit>(*window, "Txt1File")->text().toStdString(), chosen);
    EXPECT_TRUE(first.isNull()) << "the dialog outlived its choice";
    EXPECT_TRUE(firstPopup.isNull()) << "its completion popup outlived it";

    QPointer<QFileDialog> second;
    QString secondFolder;
    auto canceller = WhenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        second = dialog;
        secondFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    test::Find<QPushButton>(*window, "BtnSearch2")->click();
    EXPECT_TRUE(second.isNull());
    // chosen.sub lies in the program folder, so the second dialog must start there.
    EXPECT_EQ(secondFolder, QDir(QString::fromStdString(context_.programFolder)).absolutePath())
        << "the next dialog opens where the last one was left";
    window->close();
}

}  // namespace
}  // namespace trelvo
