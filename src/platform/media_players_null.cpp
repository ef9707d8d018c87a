// Where no player publishes itself on a bus the program can reach: nothing to list or follow.

#include "platform/media_players.h"

namespace trelvo {
namespace {

class NoMediaPlayers final : public MediaPlayers {
public:
    Reach Connection() const override { return Reach::NotOnThisSystem; }
    std::vector<MediaPlayer> Players() const override { return {}; }
    void OnPlayersChanged(std::function<void()> /*changed*/) override {}
    void Follow(const std::string& /*busName*/, NewsHandler heard) override {
        heard(PlayerNews::Gone());
    }
    void Unfollow() override {}
    void RequestPosition() override {}
    void PlayPause() override {}
};

}  // namespace

std::unique_ptr<MediaPlayers> MediaPlayers::OfThisSession() {
    return std::make_unique<NoMediaPlayers>();
}

}  // namespace trelvo
