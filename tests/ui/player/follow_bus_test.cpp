// Following over a real session bus (this test runs on a private one, dbus-run-session): a
// scripted MPRIS player, on a connection of its own, answers and signals as the test says,
// badly too, and the program's side lists, follows and controls it through Qt D-Bus.

#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "find_control.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "platform/media_players.h"
#include "player/subtitle_bar.h"
#include "settings/user_preferences.h"

namespace trelvo {
namespace {

// The object path and interfaces of the MPRIS standard, where players publish their state.
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// A film player that says what the test sets, and nothing at all while silent.
class ScriptedPlayer : public QDBusVirtualObject {
public:
    // The player opens its own bus connection under busName, so the program meets it as a separate
    // peer on the bus.
    explicit ScriptedPlayer(QString busName)
        : busName_(std::move(busName)),
          bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, busName_)) {}
    // Leaving on destruction lets a player at block scope vanish from the bus when the block ends.
    ~ScriptedPlayer() override { Leave(); }

    // The object is registered before the name is claimed, so by the time the program sees the
    // name it can already ask the object.
    void Join() {
        bus_.registerVirtualObject(kPath, this);
        bus_.registerService(busName_);
    }
    // The name goes first, so the program sees the player leave before its object disappears.
    void Leave() {
        bus_.unregisterService(busName_);
        bus_.unregisterObject(kPath);
    }
    // Sends a signal from the player's path on its own connection.
    void Signal(const QString& interface, const QString& name, const QVariantList& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, interface, name);
        signal.setArguments(arguments);
        bus_.send(signal);
    }
    // PropertiesChanged carries the interface, the changed values and an empty list of invalidated
    // names.
    void Changed(const QVariantMap& properties) {
        Signal(kProperties, QStringLiteral("PropertiesChanged"),
               {kPlayerInterface, properties, QStringList()});
    }

    // Given only in answer to a Get of Identity; GetAll never includes it.
    QString identity;
    QVariantMap player;  // the Player interface's properties as they go on the bus
    // While true, every call is taken and never answered.
    bool silent = false;
    // How many PlayPause calls have arrived.
    int playPauses = 0;

    // GetAll answers with the whole player map whatever interface is asked for. Get reads the
    // property name from the second argument, and a name missing from the map gives an empty
    // QVariant. Any other member is left unhandled by returning false.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (silent)
            return true;  // taken, never answered: a hung player
        const QVariantList in = message.arguments();
        QDBusMessage reply;
        if (message.member() == QLatin1String("GetAll")) {
            reply = message.createReply(QVariant::fromValue(player));
        } else if (message.member() == QLatin1String("Get")) {
            const QString name = in.value(1).toString();
            const QVariant value =
                name == QLatin1String("Identity") ? QVariant(identity) : player.value(name);
            reply = message.createReply(QVariant::fromValue(QDBusVariant(value)));
        } else if (message.member() == QLatin1String("PlayPause")) {
            ++playPauses;
            reply = message.createReply();
        } else {
            return false;
        }
        connection.send(reply);
        return true;
    }
    // No introspection data is given; the program does not need it to call the player.
    QString introspect(const QString& /*path*/) const override { return {}; }

private:
    QString busName_;
    QDBusConnection bus_;
};

class FollowBusTest : public ::testing::Test {
protected:
    // Every change to the list of players is counted.
    FollowBusTest() {
        players_->OnPlayersChanged([this] { ++listChanges_; });
    }

    // A copy of the listed player with this bus name, or nothing if it is not listed now.
    std::optional<MediaPlayer> Listed(const std::string& busName) const {
        for (const MediaPlayer& player : players_->Players())
            if (player.busName == busName)
                return player;
        return std::nullopt;
    }
    // Each piece of news from the followed player is kept in heard_, in the order it arrived.
    void Follow(const std::string& busName) {
        players_->Follow(busName, [this](const PlayerNews& news) { heard_.push_back(news); });
    }

    // Built before the test body runs, so its connection state is already known at the first
    // assertion.
    std::unique_ptr<MediaPlayers> players_ = MediaPlayers::OfThisSession();
    std::vector<PlayerNews> heard_;
    int listChanges_ = 0;
};

// Tests the list as players join the bus, give their name and leave.
TEST_F(FollowBusTest, ListsPlayersAsTheyComeTellTheirNameAndGo) {
    ASSERT_EQ(players_->Connection(), MediaPlayers::Reach::Connected);
    const std::string name = "org.mpris.MediaPlayer2.scripted.instance7";
    ScriptedPlayer player(QString::fromStdString(name));
    player.identity = QStringLiteral("Scripted\r\n\x1b[2J player");
    player.Join();
    // The identity is read after the player appears, so the wait is for the listing and the name
    // together.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(name) && !Listed(name)->identity.empty(); }));
    // The carriage return, line feed and escape character are removed; the printable [2J that
    // followed the escape stays.
    EXPECT_EQ(PlayerListName(*Listed(name)), "Scripted[2J player");
    player.Leave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Listed(name); }));
    // At least three changes: the player came, told its name and went.
    EXPECT_GE(listChanges_, 3) << "came, told its name, went";
}

TEST_F(FollowBusTest, FollowingHearsStatusSeeksAndTheQuitAndControlsThePlayer) {
    const std::string name = "org.mpris.MediaPlayer2.film";
    ScriptedPlayer player(QString::fromStdString(name));
    // MPRIS positions are in microseconds, so 5,000,000 is read as 5000 ms.
    player.player = {{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")},
                     {QStringLiteral("Position"), qlonglong(5'000'000)},
                     {QStringLiteral("Rate"), 1.5}};
    player.Join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(name).has_value(); }));
    Follow(name);
    // Following first reads the player's state, which is the first piece of news.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard_.size() == 1u; }));
    EXPECT_EQ(heard_[0].status, PlayerStatus::Playing);
    EXPECT_EQ(heard_[0].positionMs, 5000);
    EXPECT_EQ(heard_[0].rate, 1.5);

    // A Seeked signal of 60,000,000 µs is heard as 60000 ms and marked as a seek.
    player.Signal(kPlayerInterface, QStringLiteral("Seeked"), {qlonglong(60'000'000)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard_.size() == 2u; }));
    EXPECT_EQ(heard_[1].positionMs, 60000);
    EXPECT_TRUE(heard_[1].seek);
    player.Changed({{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard_.size() == 3u; }));
    EXPECT_EQ(heard_[2].status, PlayerStatus::Paused);

    // A position request reads Position again: 61,250,000 µs gives 61250 ms, not marked as a seek.
    player.player[QStringLiteral("Position")] = qlonglong(61'250'000);
    players_->RequestPosition();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard_.size() == 4u; }));
    EXPECT_EQ(heard_[3].positionMs, 61250);
    EXPECT_FALSE(heard_[3].seek) << "a reading, not a seek";
    // PlayPause is a call to the player, counted on its side.
    players_->PlayPause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.playPauses == 1; }));

    // Leaving the bus while followed is heard as the player gone.
    player.Leave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard_.size() == 5u; }));
    EXPECT_TRUE(heard_[4].gone);
}

TEST_F(FollowBusTest, WhatNoPlayerShouldSayIsPassedOnAsSaidOrNotAtAll) {
    const std::string name = "org.mpris.MediaPlayer2.odd";
    ScriptedPlayer player(QString::fromStdString(name));
    // A status outside the standard and text where numbers belong; none of them may be heard as a
    // value.
    player.player = {{QStringLiteral("PlaybackStatus"), QStringLiteral("Rewinding")},
                     {QStringLiteral("Position"), QStringLiteral("soon")},
                     {QStringLiteral("Rate"), QStringLiteral("fast")}};
    player.Join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(name).has_value(); }));
    Follow(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard_.size() == 1u; }));
    // All three values must be empty, not zero or a default.
    EXPECT_FALSE(heard_[0].status || heard_[0].positionMs || heard_[0].rate);

    // The smallest qlonglong is passed on as a negative position, not clamped or dropped.
    player.Signal(kPlayerInterface, QStringLiteral("Seeked"),
                  {std::numeric_limits<qlonglong>::min()});
    // A rate of zero is a value in range and is heard as given.
    player.Changed({{QStringLiteral("Rate"), 0.0}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard_.size() == 3u; }));
    EXPECT_LT(*heard_[1].positionMs, 0) << "the followed clock judges it";
    EXPECT_EQ(heard_[2].rate, 0.0);

    // After Unfollow, neither signals nor an answer to a request may reach heard_; the 100 ms wait
    // gives any stray news time to arrive.
    players_->Unfollow();
    player.Changed({{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}});
    players_->RequestPosition();
    QTest::qWait(100);
    EXPECT_EQ(heard_.size(), 3u) << "nothing is heard once following ends";
}

// Tests that a player that never answers cannot block the program's event loop.
TEST_F(FollowBusTest, AHungPlayerNeverHoldsTheProgram) {
    const std::string name = "org.mpris.MediaPlayer2.hung";
    ScriptedPlayer player(QString::fromStdString(name));
    player.Join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(name).has_value(); }));
    player.silent = true;
    QElapsedTimer took;
    took.start();
    Follow(name);
    players_->RequestPosition();
    players_->PlayPause();
    // A call waiting for its answer would take the whole 1 s timeout.
    EXPECT_LT(took.elapsed(), 500);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(50);
    QTest::qWait(1500);  // past the calls' timeout
    // At 50 ms a tick, 1500 ms allows up to 30; 20 leaves room for a busy machine.
    EXPECT_GE(ticks, 20) << "the event loop went on while the player said nothing";
    // No answer ever came, so there is nothing to hear, even after the timeout.
    EXPECT_TRUE(heard_.empty());
}

// The main window's list: the players by the names they give, the remembered one kept.
class FollowChoiceTest : public test::MainWindowTest {
protected:
    // The main window's box for choosing the player to follow.
    QComboBox* CmbFollow() const { return test::Find<QComboBox>(*form_, "CmbFollow"); }
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < CmbFollow()->count(); ++i)
            items << CmbFollow()->itemText(i);
        return items;
    }
};

// Ninguno is the box's entry for following no player, present while none is running.
TEST_F(FollowChoiceTest, ListsThePlayersAndRemembersTheOneChosenAcrossItsRuns) {
    EXPECT_TRUE(CmbFollow()->isEnabled());
    EXPECT_FALSE(test::Find<QLabel>(*form_, "LblNoSessionBus")->isVisible());
    EXPECT_EQ(Items(), QStringList({"Ninguno"}));
    {
        ScriptedPlayer player(QStringLiteral("org.mpris.MediaPlayer2.vlc.instance12"));
        player.identity = QStringLiteral("VLC media player");
        player.Join();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return Items() == QStringList({"Ninguno", "VLC media player"});
        }));
        CmbFollow()->setCurrentIndex(1);
        // The preference keeps the bus name without the instance part:
        // org.mpris.MediaPlayer2.vlc.instance12 is saved as org.mpris.MediaPlayer2.vlc.
        form_->CmbFollow_Click();
        EXPECT_EQ(UserPreferences::Load(context_.SettingsFolder()).Get("follow"),
                  "org.mpris.MediaPlayer2.vlc");
    }
    // Closed, it stays chosen under its bus name; its next run is chosen again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Items() == QStringList({"Ninguno", "vlc"}); }));
    EXPECT_EQ(CmbFollow()->currentIndex(), 1);
    // Another instance under the same bus name before the instance part, so it matches the saved
    // choice.
    ScriptedPlayer again(QStringLiteral("org.mpris.MediaPlayer2.vlc.instance99"));
    again.identity = QStringLiteral("VLC media player");
    again.Join();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return Items() == QStringList({"Ninguno", "VLC media player"});
    }));
    EXPECT_EQ(CmbFollow()->currentIndex(), 1);
}

// A player chosen earlier that is not running when playback starts: nothing plays, and the
// window says why.
TEST_F(FollowChoiceTest, AChosenPlayerNotRunningIsSaidAndNothingPlays) {
    // The preference is saved before the second Form1 is built, so its Form_Load reads it.
    UserPreferences preferences;
    preferences.Set("follow", "org.mpris.MediaPlayer2.mpv");
    preferences.Save(context_.SettingsFolder());
    // A second main window on the same context and state as the fixture's own.
    Form1 again(context_, state_, std::make_unique<test::ScriptedKeyState>());
    again.Form_Load();
    // With mpv not running, the saved choice is listed under the last part of its bus name.
    EXPECT_EQ(test::Find<QComboBox>(again, "CmbFollow")->currentText(), "mpv");
    test::TxtFileName(again)->setText(
        QString::fromStdString(WriteFile("a.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n")));
    again.BtnPlay_Click();
    // No subtitle bar opens while the chosen player is absent.
    EXPECT_EQ(again.Bar(), nullptr);
    EXPECT_TRUE(test::Find<QLabel>(again, "LblPlayerAbsent")->isVisibleTo(&again));
    // The window's label says why, so no failure message is raised.
    EXPECT_EQ(failureMessages_, 0) << "not a fault of the file";
}

}  // namespace
}  // namespace trelvo
