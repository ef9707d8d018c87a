/*
 * Checks the two names derived from a media player on the bus. LastingPlayerName drops a trailing
 * ".instance" part made of digits and underscores, so the name stays the same from one run to the
 * next. PlayerListName uses the player's reported name with control characters removed and outer
 * blanks trimmed. When nothing is left, it falls back to the last part of the lasting bus name.
 */
#include <gtest/gtest.h>

#include "param_names.h"
#include "platform/media_players.h"

namespace trelvo {
namespace {

// player holds a bus name and the name the player reports; lasting and listed are the two expected
// results.
struct NameRow {
    const char* name;
    MediaPlayer player;
    std::string lasting;
    std::string listed;
};

class MediaPlayerNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(MediaPlayerNames, LastFromOneRunToTheNextAndListCleanly) {
    const NameRow& row = GetParam();
    EXPECT_EQ(LastingPlayerName(row.player.busName), row.lasting);
    EXPECT_EQ(PlayerListName(row.player), row.listed);
}

// "instant" is kept because only ".instance" followed by digits or underscores is removed. In the
// control-character row only the escape byte is removed, so "[2J" stays, and DEL and the CR, LF
// and tab go too. An empty or all-control reported name falls back to "mpv" or "quiet".
INSTANTIATE_TEST_SUITE_P(
    , MediaPlayerNames,
    ::testing::Values(NameRow{"SingleInstance",
                              {"org.mpris.MediaPlayer2.mpv", "mpv"},
                              "org.mpris.MediaPlayer2.mpv",
                              "mpv"},
                      NameRow{"NumberedInstance",
                              {"org.mpris.MediaPlayer2.vlc.instance4711", "VLC media player"},
                              "org.mpris.MediaPlayer2.vlc",
                              "VLC media player"},
                      NameRow{"InstanceWithUnderscores",
                              {"org.mpris.MediaPlayer2.firefox.instance_1_23", "Mozilla Firefox"},
                              "org.mpris.MediaPlayer2.firefox",
                              "Mozilla Firefox"},
                      NameRow{"APartThatOnlyLooksLikeOne",
                              {"org.mpris.MediaPlayer2.instant", "Instant"},
                              "org.mpris.MediaPlayer2.instant",
                              "Instant"},
                      NameRow{"ControlCharactersLeftOut",
                              {"org.mpris.MediaPlayer2.evil", "  bad\r\n\x1b[2Jname\x7f\t "},
                              "org.mpris.MediaPlayer2.evil",
                              "bad[2Jname"},
                      NameRow{"NothingButControlsTakesTheBusName",
                              {"org.mpris.MediaPlayer2.quiet.instance9", "\n\t"},
                              "org.mpris.MediaPlayer2.quiet",
                              "quiet"},
                      NameRow{"NoIdentityYet",
                              {"org.mpris.MediaPlayer2.mpv", ""},
                              "org.mpris.MediaPlayer2.mpv",
                              "mpv"}),
    test::RowName());

}  // namespace
}  // namespace trelvo
