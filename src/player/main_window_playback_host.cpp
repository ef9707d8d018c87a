// The main window as the playback engine's loop and view, and the Play command that starts it.

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "formats/clock_text.h"
#include "formats/text_rules.h"
#include "lang/failure_texts.h"
#include "platform/virtual_keys.h"
#include "platform/window_stacking.h"
#include "playback/play_start.h"
#include "player/main_window.h"
#include "player/subtitle_bar.h"

namespace trelvo {
namespace {

constexpr int kPlayerKeyMs = 10;  // a keypad tap acts within 15 ms
constexpr int kPlayerKeys[] = {kVkT, kVkNumpad6, kVkNumpad4, kVkNumpad9, kVkNumpad7};
// A long load serves the window's events this often, well within the 100 ms a repaint may wait.
constexpr qint64 kLoadEventsMs = 40;

std::string BoxBytes(const QLineEdit* box) { return QFile::encodeName(box->text()).toStdString(); }

// Why a settled start cannot play, and in which file and line, in the loaded language.
std::string CannotPlayCause(const LanguageTable& languages, PlayRefusal why, const PlayStart& start,
                            std::string_view fileBoxText) {
    const FailureTexts texts(languages);
    switch (why) {
        case PlayRefusal::StartTimeOutOfRange:
            return texts.Text("StartTimeOutOfRange");
        case PlayRefusal::EmptyList:
            return texts.Cause(fileBoxText, 0, texts.Text("EmptyList"));
        case PlayRefusal::LoadFailed:
            break;
    }
    const std::string reason =
        texts.Text(ReadFailureTextName(start.load.failure.value_or(ReadFailureKind::ReadError)));
    return texts.Cause(fileBoxText, start.load.line, reason);
}

}  // namespace

std::string Form1::FileBoxText() const { return BoxBytes(TxtFileName); }

PlayBoxes Form1::ReadPlayBoxes() const {
    return {FileBoxText(), CmbFrameRate->currentText().toStdString(), BoxBytes(TxtStartHs),
            FrameTimes::WholeSeconds, EncodingChoice()};
}

void Form1::BtnPlay_Click() {
    // The events served during a load may ask for another start (Ejecutar, X): the load under
    // way is that start already.
    if (loading_)
        return;
    PlayBoxes boxes = ReadPlayBoxes();
    boxes.frameTimes = ChosenFrameTimes();
    loading_ = true;
    sinceEventsServed_.start();
    const std::optional<PlayStart> start =
        SettlePlayStart(boxes, playback_.Subtitles, [this] { ServeEventsDuringLoad(); });
    loading_ = false;
    if (std::exchange(closeAfterLoad_, false)) {
        close();
        return;
    }
    if (!start)
        return;
    ShowEncodingUsed(start->encoding);
    if (const std::optional<PlayRefusal> why = PlaySettled(*start)) {
        ReportCannotPlay(
            CannotPlayCause(context_.state.Languages, *why, *start, TrimBlanks(boxes.fileBoxText)));
    }
}

void Form1::ServeEventsDuringLoad() {
    // Repaints and timers go on; input waits in the queue for the load's end.
    if (sinceEventsServed_.elapsed() < kLoadEventsMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEventsServed_.restart();
}

void Form1::ReportCannotPlay(const std::string& cause) {
    // The hotkey stays quiet while the message is up, so a held X cannot stack boxes.
    const bool dialogWasOpen = context_.state.DialogOpen;
    context_.state.DialogOpen = true;
    context_.showFailureMessage(this, cause);
    context_.state.DialogOpen = dialogWasOpen;
}

double Form1::ClockSeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

bool Form1::KeyPressed(int virtualKey) { return keys_->KeyPressed(virtualKey); }

void Form1::Yield(double wakeAt) {
    // Handles what is pending; when nothing is, sleeps in the event loop until an event (a
    // watched key going down is one) or the engine's next second, by a precise timer so steps
    // stay on the boundary. Paused, only an event ends the wait.
    if (std::isfinite(wakeAt)) {
        const double untilWake = (wakeAt - ClockSeconds()) * 1000.0;
        wakeTimer_.start(static_cast<int>(std::ceil(std::max(untilWake, 0.0))));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wakeTimer_.stop();
}

void Form1::ShowPlayback() {
    // The loop tests these on every pass; their presses end its wait.
    for (int key : kPlayerKeys)
        keys_->Watch(key, kPlayerKeyMs);
    if (!bar_) {
        bar_ = std::make_unique<Form2>(playback_);
        bar_->Form_Load();
    } else {
        bar_->show();
    }
    bar_->SetText({});
    bar_->SetLabelFont(Font);
    focusBeforePlayback_ = focusWidget();  // the control the user left, if any
    hide();
}

void Form1::SetBarText(const std::string& text) {
    if (bar_)
        bar_->SetText(text);
}

bool Form1::BarEnabled() { return bar_ && bar_->isEnabled(); }

void Form1::BringBarToTop() {
    if (bar_)
        SetTopmost(bar_.get());
}

void Form1::EndPlayback(double stopSecond) {
    bar_.reset();
    for (int key : kPlayerKeys)
        keys_->Unwatch(key);
    // Once the window is closed, a playback still unwinding brings nothing back.
    if (!closing_) {
        // Minimised when playback started, it would come back minimised and out of sight.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        SetTopmost(this);
        // The user comes back to the control they left, as after any other window.
        activateWindow();
        if (focusBeforePlayback_)
            focusBeforePlayback_->setFocus(Qt::OtherFocusReason);
    }
    TxtStartHs->setText(QString::fromStdString(StopTimeText(stopSecond)));
    KeyArmed = false;
    EnableHotkeyTimer();
}

void Form1::EnableHotkeyTimer() {
    SetHotkeyOn(true);
    if (hotkeyOn_)
        TmrKey->start();  // the arming tick
}

}  // namespace trelvo
