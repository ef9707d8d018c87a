#pragma once
// The film players on the user's session bus (MPRIS on Linux): which ones there are, kept up to
// date as they come and go, and the news of the one being followed. Nothing here waits for the
// bus: every call returns at once and the answers arrive later, from the window's event loop.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelvo {

struct MediaPlayer {
    std::string busName;   // e.g. "org.mpris.MediaPlayer2.mpv.instance123"
    std::string identity;  // what the player calls itself, e.g. "mpv", as it sent it
};

enum class PlayerStatus { Playing, Paused, Stopped };

// What a followed player said; each part only when it said it. Values are passed on as received
// (the followed clock judges them).
struct PlayerNews {
    std::optional<PlayerStatus> status;
    std::optional<double> positionMs;  // a position read, or where a seek landed
    bool seek = false;                 // positionMs is where a seek landed
    std::optional<double> rate;
    bool gone = false;  // it left the bus

    static PlayerNews Gone() {
        PlayerNews news;
        news.gone = true;
        return news;
    }
};

// What the followed clock asks of the player it follows.
class FollowedPlayerLink {
public:
    virtual ~FollowedPlayerLink() = default;
    // Asks for the position; the answer comes as news.
    virtual void RequestPosition() = 0;
    // Pauses a playing film, plays a paused one.
    virtual void PlayPause() = 0;
};

class MediaPlayers : public FollowedPlayerLink {
public:
    enum class Reach { Connected, NoSessionBus, NotOnThisSystem };
    using NewsHandler = std::function<void(const PlayerNews&)>;

    // The players of the user's session.
    static std::unique_ptr<MediaPlayers> OfThisSession();

    virtual Reach Connection() const = 0;
    // The players on the bus now, by bus name.
    virtual std::vector<MediaPlayer> Players() const = 0;
    // Runs after the list changed (a player came, went or told its name).
    virtual void OnPlayersChanged(std::function<void()> changed) = 0;
    // Follows the player with that bus name: its status, position and rate are asked at once,
    // and everything it says from then on goes to heard, until Unfollow (or another Follow).
    virtual void Follow(const std::string& busName, NewsHandler heard) = 0;
    virtual void Unfollow() = 0;
};

// The name a player keeps from one run to the next: its bus name without an instance suffix
// ("org.mpris.MediaPlayer2.vlc.instance4711" -> "org.mpris.MediaPlayer2.vlc").
std::string LastingPlayerName(const std::string& busName);

// A player's name for a list: its identity with control characters left out, then trimmed; the
// last part of its bus name when that leaves nothing.
std::string PlayerListName(const MediaPlayer& player);

}  // namespace trelvo
