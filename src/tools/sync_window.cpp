/*
 * Builds the synchronizer window: two editable frame-rate boxes, a delay box and a sync button,
 * plus a film-duration box with an estimate button whose result goes into a label. The input name
 * comes from fileBoxText_, a function supplied by the creator, and is trimmed on each use. Sync
 * reads both rates once, then runs RetimeFile with a delay reader that fetches the delay box's
 * current text whenever the retime asks. Edits handled through the processEvents yield therefore
 * reach the entries that follow. Failures from either tool become messages in the loaded language.
 */
#include "tools/sync_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "formats/frame_rates.h"
#include "formats/number_text.h"
#include "formats/subtitle_format.h"
#include "formats/text_rules.h"
#include "platform/file_names.h"
#include "tools/frame_rate_estimate.h"
#include "tools/retime.h"
#include "tools/tool_failure_text.h"
#include "widgets/clock_box_characters.h"
#include "widgets/display_text.h"
#include "widgets/shape_frame.h"
#include "widgets/typed_character_filter.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr int kWindowNumber = 4;
// Fixed whatever language is loaded.
const char* const kIdleCaption = "Sincronizar";
const char* const kWorkingCaption = "Sincronizando...";

QString BuiltIn(const char* control) { return BuiltInCaption(kWindowNumber, control); }

QComboBox* MakeRateBox(QWidget* parent, const char* name, int left, int top) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Editable, so a rate not in kFrameRates can be typed; ReadNumber reads whatever text is in
    // the box.
    box->setEditable(true);
    PlaceTwips(box, left, top, 1575, 315);
    FitComboToItsSize(box);
    return box;
}

QLineEdit* MakeNumberBox(QWidget* parent, const char* name, TypedCharacterFilter::Rule accepts,
                         int left, int top, int width) {
    // Starts at "0"; which typed characters it takes is decided by accepts through the
    // TypedCharacterFilter.
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    new TypedCharacterFilter(box, std::move(accepts));
    PlaceTwips(box, left, top, width, 285);
    return box;
}

// toStdString gives the text's UTF-8 bytes, which the number and clock parsers read.
std::string BoxBytes(const QString& text) { return text.toStdString(); }

}  // namespace

Form4::Form4(WindowContext& context, QWidget* mainWindow, std::function<std::string()> fileBoxText)
    : ToolWindow(context, mainWindow, kWindowNumber), fileBoxText_(std::move(fileBoxText)) {
    setWindowTitle(QString::fromLatin1(kIdleCaption));
    SetFixedClientTwips(this, 3660, 2625);
    UseBackgroundPicture(this);

    // Each label names its box to a screen reader.
    MakeAutoSizeLabel(this, "Label1", BuiltIn("Label1"), 120, 120)
        ->setBuddy(CmbOrigFR = MakeRateBox(this, "CmbOrigFR", 120, 360));
    // A file timed in milliseconds moves by fractions of a second too; MicroDVD by whole ones.
    const auto delayAccepts = [this](int characterCode) {
        // InputTimedInMilliseconds opens the input file each time "." is typed, so the answer
        // follows the file box at that keystroke. An input that cannot be opened rejects ".".
        return SignedClockBoxAccepts(characterCode) ||
               (characterCode == '.' && InputTimedInMilliseconds());
    };
    MakeAutoSizeLabel(this, "Label3", BuiltIn("Label3"), 1920, 120)
        ->setBuddy(TxtDelay = MakeNumberBox(this, "TxtDelay", delayAccepts, 1920, 360, 1575));
    MakeAutoSizeLabel(this, "Label2", BuiltIn("Label2"), 120, 960)
        ->setBuddy(CmbDestFR = MakeRateBox(this, "CmbDestFR", 120, 1200));
    BtnSinc = MakeButton(this, "BtnSinc", BuiltIn("BtnSinc"), 1920, 1080, 1575, 375);

    // A thin rule, 15 twips high, that separates the estimate controls from the sync controls.
    new ShapeFrame(this, "Shape1", ShapeKind::Rectangle, QColor(128, 128, 255),
                   ShapeInterior::Transparent, 120, 1680, 3375, 15);

    MakeAutoSizeLabel(this, "Label4", BuiltIn("Label4"), 120, 1800)
        ->setBuddy(TxtEstimeT =
                       MakeNumberBox(this, "TxtEstimeT", UnsignedClockBoxAccepts, 120, 2040, 1815));
    BtnEstim = MakeButton(this, "BtnEstim", BuiltIn("BtnEstim"), 2040, 2040, 1455, 255);
    LblRate = MakeAutoSizeLabel(this, "LblRate", QString(), 120, 2400);

    connect(BtnSinc, &QPushButton::clicked, this, &Form4::BtnSinc_Click);
    connect(BtnEstim, &QPushButton::clicked, this, &Form4::BtnEstim_Click);
}

void Form4::Form_Load() {
    // Both lists get the same rates and start on the first entry.
    for (QComboBox* box : {CmbOrigFR, CmbDestFR}) {
        for (const char* rate : kFrameRates)
            box->addItem(QString::fromLatin1(rate));
        box->setCurrentIndex(0);
    }
    ShowOnTop();
    ApplyOwnLanguage();
}

// Calls fileBoxText_ afresh each time, so every use sees the file box as it stands now.
std::string Form4::InputPath() const { return std::string(TrimBlanks(fileBoxText_())); }

bool Form4::InputTimedInMilliseconds() const {
    const OpenedSubtitleFile opened = OpenSubtitleFile(InputPath());
    // A failure to open counts as not timed in milliseconds.
    return !opened.failure && FormatRow(opened.format).openEntries != nullptr;
}

void Form4::BtnSinc_Click() {
    const std::string inputPath = InputPath();
    // When IsPlainFile rejects the path, the click does nothing and shows no message. IsWorking
    // stops a click delivered through processEvents during a run.
    if (IsWorking() || !IsPlainFile(inputPath))
        return;
    SetWorking(true);
    // Only the two buttons are disabled, not the window, so the delay box stays editable while
    // RetimeFile runs and its rereads can see new text.
    BtnSinc->setEnabled(false);
    BtnEstim->setEnabled(false);
    setWindowTitle(QString::fromLatin1(kWorkingCaption));
    Resync(inputPath);
    setWindowTitle(QString::fromLatin1(kIdleCaption));
    BtnSinc->setEnabled(true);
    BtnEstim->setEnabled(true);
    SetWorking(false);
}

void Form4::Resync(const std::string& inputPath) {
    // The rates are read once per run, unlike the delay; for example, "23.976" in CmbOrigFR
    // becomes 23.976.
    const double orig = ReadNumber(TrimBlanks(BoxBytes(CmbOrigFR->currentText())));
    const double dest = ReadNumber(TrimBlanks(BoxBytes(CmbDestFR->currentText())));
    // Read again after every yield: edits made meanwhile apply to the entries that follow.
    const auto readDelay = [this] { return BoxBytes(TxtDelay->text()); };
    const auto failure =
        RetimeFile(inputPath, orig, dest, readDelay, [] { QCoreApplication::processEvents(); });
    if (failure)
        context_.showFailureMessage(
            this, ToolFailureText(FailureTexts(context_.state.Languages), *failure));
}

void Form4::BtnEstim_Click() {
    if (IsWorking())
        return;
    // The duration text is passed as typed, together with the current input path. The estimate
    // carries both the label text and any failure.
    const RateEstimate estimate = EstimateFrameRate(BoxBytes(TxtEstimeT->text()), InputPath());
    // The label is set even when there is a failure, then sized to its text, since it was created
    // empty.
    LblRate->setText(DisplayText(estimate.label));
    LblRate->adjustSize();
    if (estimate.failure)
        context_.showFailureMessage(
            this, ToolFailureText(FailureTexts(context_.state.Languages), *estimate.failure));
}

}  // namespace trelvo
