#pragma once
// Form1: the main window
// File, frame rate and start time; the Play command by button or by the X key
// pressed anywhere (its hotkey tick runs once to arm it, then on each press of X); five picture
// buttons for the font dialog and the tool windows. It hosts the playback engine (the bar, its own
// boxes, the clock, the key state and the event loop's yield), and closing it ends the program.

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/key_state.h"
#include "platform/media_players.h"
#include "playback/exact_playback.h"
#include "playback/film_clock.h"
#include "playback/playback_engine.h"
#include "playback/playback_state.h"
#include "settings/font_settings.h"
#include "widgets/widget_texts.h"
#include "widgets/window_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace trelvo {

class Form2;
class ShapeFrame;

class Form1 : public QWidget, private PlaybackLoop, private PlaybackView {
    Q_OBJECT
public:
    // Reads the system-wide key state of the window system.
    Form1(WindowContext& context, PlaybackState& playback);
    // Reads keys from the given state (tests script it).
    Form1(WindowContext& context, PlaybackState& playback, std::unique_ptr<KeyState> keys);
    ~Form1() override;

    // Start-up: frame rates, font settings, on top and shown, then the remembered language.
    void Form_Load();

    // Event handlers, public so that tests run them as the user would.
    void BtnExam_Click();
    void BtnPlay_Click();
    void ImgFont_Click();
    void ImgBot_Click();
    void BtnAyu_Click();
    void ImgFus_Click();
    void ImgLan_Click();
    void ImgSinc_Click();
    void TmrKey_Timer();
    // The encoding choice changed: remembered in the user's preferences (main_window_encoding).
    void CmbEncoding_Click();
    void ChkExact_Click();   // remembers the choice at once
    void CmbFollow_Click();  // remembers the followed player at once

    // Puts path in the file box as choosing it with "..." does; nothing plays until started.
    void OpenFile(const std::string& path);

    // The bar while playback runs, else null.
    Form2* Bar() const { return bar_.get(); }
    const PlaybackEngine& Engine() const { return engine_; }

    // The record the font dialog edits and the bar's label takes at each playback start.
    const FontSettings& SubtitleFont() const { return Font; }
    // The X hotkey starts playback only while armed: every tick that runs while no dialog is
    // open arms it; start-up and the end of playback disarm it.
    bool HotkeyArmed() const { return KeyArmed; }

protected:
    void closeEvent(QCloseEvent* event) override;  // Form_Unload; during a load, at its end
    void paintEvent(QPaintEvent* event) override;
    // A single readable plain file dropped on the window opens as with OpenFile; anything else
    // is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The engine's loop and view (main_window_playback_host.cpp); protected so that a
    // benchmark can time them.
    double ClockSeconds() override;
    bool KeyPressed(int virtualKey) override;
    void Yield(double wakeAt) override;
    void ShowPlayback() override;
    void SetBarText(const std::string& text) override;
    bool BarEnabled() override;
    void BringBarToTop() override;
    void EndPlayback(double stopSecond) override;
    void FollowedPlayerQuit() override;

private:
    std::string FileBoxText() const;
    PlayBoxes ReadPlayBoxes() const;
    // Called through a load: serves the window's events (not input) every kLoadEventsMs.
    void ServeEventsDuringLoad();
    // The one failure message, with the hotkey quiet while it is up.
    void ReportCannotPlay(const std::string& cause);
    void BuildControls();
    // The Tab order, the labels naming their boxes, the handlers.
    void OrderAndConnectControls();
    // The encoding choice (main_window_encoding.cpp): built beside the file box, filled with
    // Automatic first and common encodings, set from the user's preferences.
    void BuildEncodingChoice();
    // "" for Automatic, else the chosen encoding's name.
    std::string EncodingChoice() const;
    // Shows which encoding the file played was read in.
    void ShowEncodingUsed(const std::string& encoding);
    void FillFrameRates();
    // The hotkey timer's enabled state: while on, X is watched and its presses run the tick.
    void SetHotkeyOn(bool on);
    // Turns the hotkey on and runs its arming tick soon.
    void EnableHotkeyTimer();
    void KeyWentDown(int virtualKey);
    // The exact way's choice and the start in the way the list calls for
    // (main_window_timing.cpp).
    void BuildTimingControls();
    void LoadTimingChoice();
    FrameTimes ChosenFrameTimes() const;
    std::optional<PlayRefusal> PlaySettled(const PlayStart& start);
    // The followed player's choice (main_window_follow.cpp): listed as players come and go,
    // remembered by the name a player keeps between runs.
    void BuildFollowControls();
    void ListPlayers();
    // The bus name of the chosen player now on the bus; empty when following none, or when
    // the chosen player is not running (then it says so).
    bool Following() const {
        return !followChoice_.empty() && players_->Connection() == MediaPlayers::Reach::Connected;
    }
    std::string FollowedBusName();
    std::optional<PlayRefusal> PlayFollowing(const PlayStart& start, const std::string& busName);
    // Shows one of the follow choice's messages, or none.
    void ShowFollowMessage(QLabel* message);

    FontSettings Font;
    bool KeyArmed = false;

    ShapeFrame* Shape1;
    QToolButton* ImgFont;
    QToolButton* ImgBot;
    QToolButton* ImgFus;
    QToolButton* ImgLan;
    QToolButton* ImgSinc;
    QLabel* Label1;
    QLineEdit* TxtFileName;
    QPushButton* BtnExam;
    QLabel* Label2;
    QComboBox* CmbFrameRate;
    QLabel* Label5;
    QLineEdit* TxtStartHs;
    QPushButton* BtnPlay;
    QPushButton* BtnAyu;
    QLabel* Label4;
    QTimer* TmrKey;
    QLabel* LblEncoding;
    QComboBox* CmbEncoding;
    QLabel* LblEncodingUsed;
    QCheckBox* ChkExact;
    QLabel* LblFollow;
    QComboBox* CmbFollow;
    QLabel* LblNoSessionBus;
    QLabel* LblPlayerAbsent;
    QLabel* LblPlayerQuit;

    WindowContext& context_;
    PlaybackState& playback_;
    std::unique_ptr<KeyState> keys_;
    WidgetTexts texts_;
    PlaybackEngine engine_;
    ExactPlayback exact_;
    OwnFilmClock ownClock_;
    std::unique_ptr<MediaPlayers> players_;
    std::string followChoice_;  // the followed player's lasting name, empty for none
    std::unique_ptr<Form2> bar_;
    QPixmap background_;
    QTimer wakeTimer_;  // ends a yield's wait at the next step's second
    bool hotkeyOn_ = false;
    bool closing_ = false;         // once closed, a playback still unwinding shows nothing again
    bool loading_ = false;         // a start is loading its list
    bool closeAfterLoad_ = false;  // a close came during the load: it happens at the load's end
    QElapsedTimer sinceEventsServed_;
    QPointer<QWidget> focusBeforePlayback_;  // given the focus back when playback ends
};

}  // namespace trelvo
