// The main window's buttons, pictures and hotkey timer.

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "platform/file_names.h"
#include "platform/virtual_keys.h"
#include "platform/window_stacking.h"
#include "player/font_dialog.h"
#include "player/keys_help_window.h"
#include "player/language_chooser.h"
#include "player/main_window.h"
#include "tools/merge_window.h"
#include "tools/sync_window.h"
#include "widgets/subtitle_file_filter.h"

namespace trelvo {

void Form1::BtnExam_Click() {
    context_.state.DialogOpen = true;
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QString(), QString::fromLatin1(kPlayableFileFilter), nullptr,
        QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    if (!path.isEmpty())
        TxtFileName->setText(QDir::toNativeSeparators(path));
    context_.state.DialogOpen = false;
}

void Form1::ImgFont_Click() {
    context_.state.DialogOpen = true;
    ClearTopmost(this);
    FontDialog dialog(Font, context_.state.Languages, this);
    if (dialog.exec() == QDialog::Accepted &&
        TakeFontChoice(Font, dialog.FaceName(), dialog.PointSize(), dialog.Bold(), dialog.Italic()))
        SaveFontSettings(context_.SettingsFolder(), Font);
    SetTopmost(this);
    context_.state.DialogOpen = false;
}

void Form1::ImgBot_Click() {
    context_.state.DialogOpen = true;
    BtnAyu_Click();
}

void Form1::BtnAyu_Click() {
    setEnabled(false);
    (new Form3(context_, this))->Form_Load();
}

void Form1::ImgFus_Click() {
    setEnabled(false);
    context_.state.DialogOpen = true;
    (new Form6(context_, this))->Form_Load();
}

void Form1::ImgLan_Click() {
    setEnabled(false);
    (new Form5(context_, this, texts_))->Form_Load();
    context_.state.DialogOpen = true;
}

void Form1::ImgSinc_Click() {
    const std::string file(TrimBlanks(FileBoxText()));
    if (file.empty() || !IsPlainFile(file))
        return;
    context_.state.DialogOpen = true;
    (new Form4(context_, this, [this] { return FileBoxText(); }))->Form_Load();
    setEnabled(false);
}

void Form1::TmrKey_Timer() {
    if (context_.state.DialogOpen)
        return;
    if (keys_->KeyPressed(kVkX)) {
        SetTopmost(this);
        if (KeyArmed) {
            SetHotkeyOn(false);
            BtnPlay_Click();
            // Nothing played (empty file box, refused load): the hotkey works again at once.
            if (!hotkeyOn_)
                SetHotkeyOn(true);
        }
    }
    KeyArmed = true;
}

void Form1::SetHotkeyOn(bool on) {
    if (on == hotkeyOn_ || (on && closing_))
        return;
    hotkeyOn_ = on;
    if (on) {
        keys_->Watch(kVkX, TmrKey->interval());
    } else {
        keys_->Unwatch(kVkX);
        TmrKey->stop();
    }
}

void Form1::KeyWentDown(int virtualKey) {
    // The other keys are the playback loop's: it tests them on the pass this event starts.
    if (virtualKey != kVkX || !hotkeyOn_)
        return;
    if (context_.state.DialogOpen) {
        // The press belongs to the dialog: taken now, it cannot start playback once it closes.
        keys_->KeyPressed(kVkX);
        return;
    }
    // A tick of its own, so that the playback it may start does not run inside the key
    // state's reading of its events.
    QTimer::singleShot(0, this, [this] {
        if (hotkeyOn_)
            TmrKey_Timer();
    });
}

}  // namespace trelvo
