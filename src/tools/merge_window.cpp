/*
 * Builds the merger window, with two read-only name boxes filled through file dialogs and a button
 * that merges the named parts. Clicking the merge button reads both names, marks the window as
 * working, disables it and runs MergeParts. The merge's yield calls processEvents, so events keep
 * being handled while it runs. Afterwards the window is enabled again, and any failure is shown as
 * a message in the loaded language. lastFolder_ is shared by both boxes, so each dialog opens
 * where the last one was left.
 */
#include "tools/merge_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "formats/text_rules.h"
#include "tools/merge.h"
#include "tools/tool_failure_text.h"
#include "widgets/subtitle_file_filter.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr int kWindowNumber = 6;
// Fixed whatever language is loaded.
const char* const kIdleCaption = "Fusionar";
const char* const kWorkingCaption = "Fusionando...";

// Captions are looked up by this window's number and the control's object name.
QString BuiltIn(const char* control) { return BuiltInCaption(kWindowNumber, control); }

QLineEdit* MakeNameBox(QWidget* parent, const char* name, int top) {
    // Read-only, so a name reaches the box only through ChooseFileInto.
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    PlaceTwips(box, 120, top, 2655, 285);
    return box;
}

// The part's file name as the file system spells it, without spaces at its ends.
std::string PartName(const QLineEdit* box) {
    // QFile::encodeName gives the bytes the file system uses for the name. A box that is empty or
    // all blanks yields an empty name, which MergeParts refuses as EmptyName.
    return std::string(TrimBlanks(QFile::encodeName(box->text()).toStdString()));
}

}  // namespace

Form6::Form6(WindowContext& context, QWidget* mainWindow)
    : ToolWindow(context, mainWindow, kWindowNumber) {
    // The working and idle captions are fixed strings, not looked up, so they stay the same in
    // every language.
    setWindowTitle(QString::fromLatin1(kIdleCaption));
    SetFixedClientTwips(this, 3360, 1770);
    UseBackgroundPicture(this);

    // Each label names its box to a screen reader.
    MakeAutoSizeLabel(this, "Label1", BuiltIn("Label1"), 120, 120)
        ->setBuddy(Txt1File = MakeNameBox(this, "Txt1File", 360));
    auto* search1 = MakeButton(this, "BtnSearch1", QStringLiteral("..."), 2880, 360, 375, 255);
    MakeAutoSizeLabel(this, "Label2", BuiltIn("Label2"), 120, 720)
        ->setBuddy(Txt2File = MakeNameBox(this, "Txt2File", 960));
    auto* search2 = MakeButton(this, "BtnSearch2", QStringLiteral("..."), 2880, 960, 375, 255);
    BtnFusionar = MakeButton(this, "BtnFusionar", BuiltIn("BtnFusionar"), 120, 1440, 1575, 255);

    // Both search buttons share ChooseFileInto, differing only in the box they fill.
    connect(search1, &QPushButton::clicked, this, &Form6::BtnSearch1_Click);
    connect(search2, &QPushButton::clicked, this, &Form6::BtnSearch2_Click);
    connect(BtnFusionar, &QPushButton::clicked, this, &Form6::BtnFusionar_Click);
}

void Form6::Form_Load() {
    ShowOnTop();
    ApplyOwnLanguage();
}

void Form6::BtnSearch1_Click() { ChooseFileInto(Txt1File); }

void Form6::BtnSearch2_Click() { ChooseFileInto(Txt2File); }

void Form6::ChooseFileInto(QLineEdit* box) {
    // A dialog kept for the next choice kept its name completion's popup too, which outlived
    // the dialog and took the next click.
    QFileDialog CD2(this);
    CD2.setObjectName(QStringLiteral("CD2"));
    CD2.setFileMode(QFileDialog::ExistingFile);
    CD2.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    CD2.setNameFilter(QString::fromLatin1(kSubtitleFileFilter));
    // An empty lastFolder_, as on first use, leaves the dialog in its default folder.
    if (!lastFolder_.isEmpty())
        CD2.setDirectory(lastFolder_);
    // A cancelled dialog still records the folder it was left in, so the next dialog opens there,
    // and the box keeps its text.
    if (CD2.exec() != QDialog::Accepted || CD2.selectedFiles().isEmpty()) {
        lastFolder_ = CD2.directory().absolutePath();
        return;
    }
    const QString chosen = CD2.selectedFiles().constFirst();
    // The folder of the chosen file is kept, not the dialog's current directory.
    lastFolder_ = QFileInfo(chosen).absolutePath();
    // Shown with the platform's separators; PartName turns this text back into file-system bytes
    // when the merge starts.
    box->setText(QDir::toNativeSeparators(chosen));
}

void Form6::BtnFusionar_Click() {
    // processEvents inside the merge can deliver another click, and IsWorking makes that click
    // return at once.
    if (IsWorking())
        return;
    // The names are taken before work starts, so the merge uses the boxes as they stood at the
    // click.
    const std::array<std::string, 2> names = {PartName(Txt1File), PartName(Txt2File)};
    SetWorking(true);
    setWindowTitle(QString::fromLatin1(kWorkingCaption));
    // Disabling the whole window keeps its controls unusable while MergeParts runs, even though
    // events are still handled through the yield.
    setEnabled(false);
    const auto failure = MergeParts(names, [] { QCoreApplication::processEvents(); });
    // Enabled before the message: a box over a disabled window would be disabled with it.
    setEnabled(true);
    if (failure)
        context_.showFailureMessage(
            this, ToolFailureText(FailureTexts(context_.state.Languages), *failure));
    setWindowTitle(QString::fromLatin1(kIdleCaption));
    // Cleared last, after the caption is restored, so a new merge can start only once the window
    // is fully back to idle.
    SetWorking(false);
}

}  // namespace trelvo
