/*
 * Derives a player's lasting name from its bus name and a display name from its identity, with the
 * bus name as the fallback.
 */
#include "platform/media_players.h"

#include <algorithm>

namespace trelvo {

std::string LastingPlayerName(const std::string& busName) {
    // Players that may run twice tell their instances apart by a last part beginning
    // "instance" (".instance4711", ".instance_1_23").
    const std::size_t dot = busName.rfind('.');
    // compare checks at most eight characters: "vlc.instance4711" gives "vlc", while a name with
    // no dot comes back unchanged.
    if (dot != std::string::npos && busName.compare(dot + 1, 8, "instance") == 0)
        return busName.substr(0, dot);
    return busName;
}

std::string PlayerListName(const MediaPlayer& player) {
    std::string name;
    for (const char c : player.identity) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above are kept, so UTF-8 letters survive.
        if (byte >= 0x20 && byte != 0x7f)
            name += c;
    }
    const auto blank = [](char c) { return c == ' '; };
    name.erase(name.begin(), std::find_if_not(name.begin(), name.end(), blank));
    name.erase(std::find_if_not(name.rbegin(), name.rend(), blank).base(), name.end());
    if (!name.empty())
        return name;
    const std::string lasting = LastingPlayerName(player.busName);
    // With no dot, rfind's npos plus one wraps to 0, giving the whole name;
    // "org.mpris.MediaPlayer2.vlc.instance4711" gives "vlc".
    return lasting.substr(lasting.rfind('.') + 1);
}

}  // namespace trelvo
