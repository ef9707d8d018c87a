// The film players of the session bus, over MPRIS with Qt D-Bus. Every call is asynchronous
// with a timeout; an answer that comes after the player stopped being followed is dropped.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <map>

#include "platform/media_players.h"

namespace trelvo {
namespace {

// Used as a bus-name prefix, since each player owns a name under it (IsPlayerName); kRootInterface
// has the same text but names an interface.
const QString kPlayerNames = QStringLiteral("org.mpris.MediaPlayer2");
const QString kRootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// A player that has not answered by then is busy or hung; the next question will tell.
constexpr int kCallTimeoutMs = 1000;

// The dot is required: "org.mpris.MediaPlayer2.vlc" passes, while the bare
// "org.mpris.MediaPlayer2" and "org.mpris.MediaPlayer2Foo" do not.
bool IsPlayerName(const QString& name) { return name.startsWith(kPlayerNames + QLatin1Char('.')); }

// A variant as sent, unwrapped when it came as one inside another.
QVariant Plain(const QVariant& value) {
    // Values read through Get or GetAll can arrive as a QDBusVariant inside the QVariant; a value
    // that is not one is returned unchanged.
    if (value.canConvert<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

// Empty when the unwrapped value does not convert to a double, so a missing or malformed Rate or
// Position leaves that field unset.
std::optional<double> Number(const QVariant& value) {
    bool ok = false;
    const double number = Plain(value).toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// The Player interface's properties that tell where the film is.
PlayerNews NewsOf(const QVariantMap& properties) {
    // An absent property, or a PlaybackStatus text other than the three known ones, leaves its
    // field as PlayerNews default-constructs it, so a partial PropertiesChanged tells only what
    // changed.
    PlayerNews news;
    if (const auto status = properties.find(QStringLiteral("PlaybackStatus"));
        status != properties.end()) {
        const QString text = Plain(*status).toString();
        if (text == QLatin1String("Playing"))
            news.status = PlayerStatus::Playing;
        else if (text == QLatin1String("Paused"))
            news.status = PlayerStatus::Paused;
        else if (text == QLatin1String("Stopped"))
            news.status = PlayerStatus::Stopped;
    }
    if (const auto rate = properties.find(QStringLiteral("Rate")); rate != properties.end())
        news.rate = Number(*rate);
    if (const auto position = properties.find(QStringLiteral("Position"));
        position != properties.end()) {
        // MPRIS positions are microseconds: 2,500,000 becomes 2500 ms.
        if (const std::optional<double> us = Number(*position))
            news.positionMs = *us / 1000;
    }
    return news;
}

// Lists the session's MPRIS players in players_, kept current by the owner-change watcher, and
// follows one of them at a time, passing its property changes and seeks to heard_ as PlayerNews.
class SessionMediaPlayers final : public QObject, public MediaPlayers {
    Q_OBJECT
public:
    SessionMediaPlayers() : bus_(QDBusConnection::sessionBus()) {
        // Without a bus the object stays empty: no watcher, no players, and Connection() reports
        // NoSessionBus.
        if (!bus_.isConnected())
            return;
        // The bus tells only of names under the players' own, so other programs coming and
        // going wake nothing here.
        watcher_ = new QDBusServiceWatcher(kPlayerNames + QLatin1Char('*'), bus_,
                                           QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                &SessionMediaPlayers::OwnerChanged);
        // Names taken before the watcher started are never announced by it, so the bus is asked
        // for them once; the watcher covers later arrivals.
        const QDBusMessage listNames = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
        OnAnswer(listNames, [this](const QDBusMessage& answer) {
            // ListNames answers with one string list of every name on the bus; only player names
            // are kept.
            for (const QString& name : Plain(answer.arguments().value(0)).toStringList())
                if (IsPlayerName(name))
                    Arrived(name);
        });
    }

    Reach Connection() const override {
        return bus_.isConnected() ? Reach::Connected : Reach::NoSessionBus;
    }

    // Ordered by bus name, as std::map keeps them; an identity is empty until the player answers
    // the Identity question.
    std::vector<MediaPlayer> Players() const override {
        std::vector<MediaPlayer> players;
        for (const auto& [name, identity] : players_)
            players.push_back({name.toStdString(), identity.toStdString()});
        return players;
    }

    // Only one callback is kept; a later call replaces it.
    void OnPlayersChanged(std::function<void()> changed) override {
        playersChanged_ = std::move(changed);
    }

    void Follow(const std::string& busName, NewsHandler heard) override {
        // Ends any earlier follow first, which also bumps following_ so answers meant for the
        // earlier player are dropped.
        Unfollow();
        followed_ = QString::fromStdString(busName);
        heard_ = std::move(heard);
        // Signals are matched on the followed player's bus name and object path, so other players'
        // changes never arrive here.
        bus_.connect(followed_, kObjectPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
        bus_.connect(followed_, kObjectPath, kPlayerInterface, QStringLiteral("Seeked"), this,
                     SLOT(Seeked(qlonglong)));
        // One GetAll gives the starting state; later changes come through the two signals hooked
        // above.
        AskFollowed(QStringLiteral("GetAll"), {kPlayerInterface}, [this](const QDBusMessage& m) {
            Tell(NewsOf(qdbus_cast<QVariantMap>(m.arguments().value(0))));
        });
        if (!players_.contains(followed_))
            Tell(PlayerNews::Gone());  // it left before it could be followed
    }

    void Unfollow() override {
        if (followed_.isEmpty())
            return;
        bus_.disconnect(followed_, kObjectPath, kProperties, QStringLiteral("PropertiesChanged"),
                        this, SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
        bus_.disconnect(followed_, kObjectPath, kPlayerInterface, QStringLiteral("Seeked"), this,
                        SLOT(Seeked(qlonglong)));
        followed_.clear();
        heard_ = nullptr;
        // Answers asked for before this point carry the older count and fail AskFollowed's
        // comparison.
        ++following_;
    }

    // Nothing is asked when no player is followed.
    void RequestPosition() override {
        AskFollowed(QStringLiteral("Get"), {kPlayerInterface, QStringLiteral("Position")},
                    [this](const QDBusMessage& answer) {
                        // Get returns the bare value, so it is wrapped in a one-entry map to go
                        // through the same parsing as GetAll.
                        Tell(NewsOf({{QStringLiteral("Position"), answer.arguments().value(0)}}));
                    });
    }

    void PlayPause() override {
        if (followed_.isEmpty())
            return;
        // The reply is not watched; any resulting status change shows up only through the followed
        // player's signals.
        bus_.asyncCall(QDBusMessage::createMethodCall(followed_, kObjectPath, kPlayerInterface,
                                                      QStringLiteral("PlayPause")),
                       kCallTimeoutMs);
    }

private slots:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& /*invalidated*/) {
        // PropertiesChanged fires for every interface on the path; only the Player interface's
        // carry playback state, and invalidated names are not fetched again.
        if (interface == kPlayerInterface)
            Tell(NewsOf(changed));
    }
    void Seeked(qlonglong positionUs) {
        PlayerNews news;
        // Seeked sends microseconds; seek tells the listener this position came from a jump rather
        // than a poll or property change.
        news.positionMs = static_cast<double>(positionUs) / 1000;
        news.seek = true;
        Tell(news);
    }

private:
    // An empty new owner means the name was released; a non-empty one is a new or replaced owner,
    // both handled as an arrival.
    void OwnerChanged(const QString& name, const QString& /*oldOwner*/, const QString& newOwner) {
        if (!IsPlayerName(name))
            return;
        if (!newOwner.isEmpty()) {
            Arrived(name);
            return;
        }
        players_.erase(name);
        // The followed player leaving is told as Gone without unfollowing, so the signal matches
        // and heard_ stay until Unfollow or Follow.
        if (name == followed_)
            Tell(PlayerNews::Gone());
        Changed();
    }

    // A player came: listed at once, by its identity once it tells it.
    void Arrived(const QString& name) {
        // operator[] lists the name with an empty identity, or keeps the identity already known
        // when only the owner changed.
        players_[name];
        Changed();
        QDBusMessage get =
            QDBusMessage::createMethodCall(name, kObjectPath, kProperties, QStringLiteral("Get"));
        OnAnswer(get << kRootInterface << QStringLiteral("Identity"),
                 [this, name](const QDBusMessage& answer) {
                     // The player may have left before answering; its entry must not be recreated.
                     const auto player = players_.find(name);
                     if (player == players_.end())
                         return;
                     player->second = Plain(answer.arguments().value(0)).toString();
                     Changed();
                 });
    }

    void Changed() {
        if (playersChanged_)
            playersChanged_();
    }

    // Asks the followed player's properties; the answer is dropped once it is no longer followed.
    void AskFollowed(const QString& method, const QVariantList& arguments,
                     std::function<void(const QDBusMessage&)> answered) {
        if (followed_.isEmpty())
            return;
        QDBusMessage call =
            QDBusMessage::createMethodCall(followed_, kObjectPath, kProperties, method);
        call.setArguments(arguments);
        // Snapshot of the follow count: an answer arriving after Unfollow or another Follow finds
        // a different count and is discarded.
        const unsigned following = following_;
        OnAnswer(call, [this, following, answered = std::move(answered)](const QDBusMessage& m) {
            if (following == following_)
                answered(m);
        });
    }

    void OnAnswer(const QDBusMessage& call, std::function<void(const QDBusMessage&)> answered) {
        // Parented to this, so unfinished watchers go with the object, while finished ones delete
        // themselves; the connection's context also keeps the lambda from running after
        // destruction.
        auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [answered = std::move(answered)](QDBusPendingCallWatcher* done) {
                    done->deleteLater();
                    const QDBusMessage reply = done->reply();
                    // Error replies, a timeout after kCallTimeoutMs among them, are dropped, so
                    // callers hear only real answers.
                    if (reply.type() == QDBusMessage::ReplyMessage)
                        answered(reply);
                });
    }

    // Without a handler, that is with nothing followed, news is dropped.
    void Tell(const PlayerNews& news) {
        if (heard_)
            heard_(news);
    }

    QDBusConnection bus_;
    // Stays null when the bus was unreachable at construction.
    QDBusServiceWatcher* watcher_ = nullptr;
    std::map<QString, QString> players_;  // bus name -> identity, empty until told
    std::function<void()> playersChanged_;
    QString followed_;
    NewsHandler heard_;
    unsigned following_ = 0;  // counts the follows ended, so late answers can be told apart
};

}  // namespace

std::unique_ptr<MediaPlayers> MediaPlayers::OfThisSession() {
    return std::make_unique<SessionMediaPlayers>();
}

}  // namespace trelvo

#include "media_players_posix.moc"
