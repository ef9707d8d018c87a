// Form1's choice of a film player to follow: the players on the session bus, listed by the names
// they give and kept up to date as they come and go; the choice remembered by the name a player
// keeps from one run to the next; playback in the exact way on the followed player's clock.

#include <QComboBox>
#include <QLabel>

#include "lang/window_texts.h"
#include "playback/followed_film_clock.h"
#include "player/main_window.h"
#include "settings/user_preferences.h"
#include "widgets/widget_texts.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr std::string_view kFollowKey = "follow";
constexpr int kBusNameRole = Qt::UserRole;

// The last part of a lasting bus name, for a remembered player that is not running now.
QString ShortPlayerName(const std::string& lastingName) {
    return QString::fromStdString(lastingName.substr(lastingName.rfind('.') + 1));
}

}  // namespace

void Form1::BuildFollowControls() {
    LblFollow = MakeAutoSizeLabel(this, "LblFollow", QString(), 120, 2280);
    CmbFollow = new QComboBox(this);
    CmbFollow->setObjectName(QStringLiteral("CmbFollow"));
    CmbFollow->addItem(QString());
    PlaceTwips(CmbFollow, 120, 2520, 2760, 315);
    LblFollow->setBuddy(CmbFollow);  // names the box to a screen reader
    LblNoSessionBus = MakeAutoSizeLabel(this, "LblNoSessionBus", QString(), 3000, 2565);
    LblPlayerAbsent = MakeAutoSizeLabel(this, "LblPlayerAbsent", QString(), 3000, 2565);
    LblPlayerQuit = MakeAutoSizeLabel(this, "LblPlayerQuit", QString(), 3000, 2565);
    for (const ControlText& row : ControlTexts(kFollowSection))
        texts_.SetControlText(row.control, row.property, std::string(row.builtIn));
    ShowFollowMessage(nullptr);

    followChoice_ = UserPreferences::Load(context_.SettingsFolder()).Get(kFollowKey);
    players_ = MediaPlayers::OfThisSession();
    switch (players_->Connection()) {
        case MediaPlayers::Reach::Connected:
            break;
        case MediaPlayers::Reach::NoSessionBus:
            // Nothing to follow until the program is started in a session with one.
            CmbFollow->setEnabled(false);
            ShowFollowMessage(LblNoSessionBus);
            break;
        case MediaPlayers::Reach::NotOnThisSystem:
            LblFollow->hide();
            CmbFollow->hide();
            break;
    }
    ListPlayers();
    players_->OnPlayersChanged([this] { ListPlayers(); });
    connect(CmbFollow, &QComboBox::activated, this, &Form1::CmbFollow_Click);
}

void Form1::ListPlayers() {
    // Rebuilt whole: the first item (none) keeps its caption; the chosen player stays chosen,
    // listed by its last name part while it is not running. Without a bus nothing is followed.
    while (CmbFollow->count() > 1)
        CmbFollow->removeItem(1);
    int chosen = 0;
    for (const MediaPlayer& player : players_->Players()) {
        const QString busName = QString::fromStdString(player.busName);
        CmbFollow->addItem(QString::fromStdString(PlayerListName(player)), busName);
        if (chosen == 0 && LastingPlayerName(player.busName) == followChoice_)
            chosen = CmbFollow->count() - 1;
    }
    if (Following() && chosen == 0) {
        CmbFollow->addItem(ShortPlayerName(followChoice_), QString::fromStdString(followChoice_));
        chosen = CmbFollow->count() - 1;
    }
    CmbFollow->setCurrentIndex(chosen);
}

void Form1::CmbFollow_Click() {
    const int index = CmbFollow->currentIndex();
    followChoice_ =
        index <= 0
            ? std::string()
            : LastingPlayerName(CmbFollow->itemData(index, kBusNameRole).toString().toStdString());
    if (players_->Connection() == MediaPlayers::Reach::Connected)
        ShowFollowMessage(nullptr);
    UserPreferences preferences = UserPreferences::Load(context_.SettingsFolder());
    preferences.Set(kFollowKey, followChoice_);
    preferences.Save(context_.SettingsFolder());
}

std::string Form1::FollowedBusName() {
    // The item chosen when it is on the bus; else another instance of the same player.
    std::string itemName = CmbFollow->currentData(kBusNameRole).toString().toStdString();
    std::string sameProgram;
    for (const MediaPlayer& player : players_->Players()) {
        if (player.busName == itemName)
            return itemName;
        if (sameProgram.empty() && LastingPlayerName(player.busName) == followChoice_)
            sameProgram = player.busName;
    }
    return sameProgram;
}

std::optional<PlayRefusal> Form1::PlayFollowing(const PlayStart& start,
                                                const std::string& busName) {
    ShowFollowMessage(nullptr);
    FollowedFilmClock clock(*players_);
    players_->Follow(busName,
                     [this, &clock](const PlayerNews& news) { clock.Hear(news, ClockSeconds()); });
    const std::optional<PlayRefusal> why = exact_.Play(start, clock);
    players_->Unfollow();
    return why;
}

void Form1::FollowedPlayerQuit() { ShowFollowMessage(LblPlayerQuit); }

void Form1::ShowFollowMessage(QLabel* message) {
    for (QLabel* label : {LblNoSessionBus, LblPlayerAbsent, LblPlayerQuit})
        label->setVisible(label == message);
}

}  // namespace trelvo
