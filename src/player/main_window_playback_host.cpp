// The main window as the playback engine's host.

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "formats/clock_text.h"
#include "platform/window_stacking.h"
#include "player/main_window.h"
#include "player/subtitle_bar.h"

namespace trelvo {
namespace {

std::string BoxBytes(const QLineEdit* box) { return QFile::encodeName(box->text()).toStdString(); }

}  // namespace

std::string Form1::FileBoxText() { return BoxBytes(TxtFileName); }

LoadOutcome Form1::LoadList() {
    return LoadSubtitles(FileBoxText(), CmbFrameRate->currentText().toStdString(),
                         playback_.Subtitles);
}

void Form1::ShowBar() {
    if (!bar_) {
        bar_ = std::make_unique<Form2>(playback_);
        bar_->Form_Load();
    } else {
        bar_->show();
    }
}

std::optional<double> Form1::StartPosition() { return ParseClockText(BoxBytes(TxtStartHs)); }

void Form1::SetBarText(const std::string& text) {
    if (bar_)
        bar_->SetText(text);
}

void Form1::SetBarFont() {
    if (bar_)
        bar_->SetLabelFont(Font);
}

void Form1::HideMainWindow() { hide(); }

void Form1::ShowMainWindow() {
    if (!closing_)
        show();
}

double Form1::ClockSeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

bool Form1::KeyPressed(int virtualKey) { return keys_->KeyPressed(virtualKey); }

bool Form1::BarEnabled() { return bar_ && bar_->isEnabled(); }

void Form1::BringBarToTop() {
    if (bar_)
        SetTopmost(bar_.get());
}

void Form1::BringMainToTop() {
    if (!closing_)
        SetTopmost(this);
}

void Form1::Yield(double wakeAt) {
    // Handles what is pending; when nothing is, sleeps in the event loop until an event, the
    // engine's next second (a precise timer, so steps stay on the boundary) or the key state's
    // poll interval.
    const double untilWake = (wakeAt - ClockSeconds()) * 1000.0;
    const double waitMs = std::clamp(untilWake, 0.0, static_cast<double>(keys_->PollIntervalMs()));
    wakeTimer_.start(static_cast<int>(std::ceil(waitMs)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wakeTimer_.stop();
}

void Form1::CloseBar() { bar_.reset(); }

void Form1::WriteStopTime(double seconds) {
    TxtStartHs->setText(QString::fromStdString(StopTimeText(seconds)));
}

void Form1::EnableHotkeyTimer() {
    if (!closing_)
        TmrKey->start();
}

void Form1::ReportCannotPlay(PlayRefusal, const LoadOutcome&) {
    // The hotkey stays quiet while the message is up, so a held X cannot stack boxes.
    const Truth dialogWasOpen = context_.state.DialogOpen;
    context_.state.DialogOpen = kTrue;
    context_.showFailureMessage(this);
    context_.state.DialogOpen = dialogWasOpen;
}

}  // namespace trelvo
