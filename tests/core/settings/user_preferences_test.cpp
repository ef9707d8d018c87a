/*
 * Checks UserPreferences, a key=value text store: Parse reads text, Get and Set read and change
 * keys, Text writes the lines back with CRLF endings, and Load and Save move that text to a file
 * in a given folder.
 */
#include "settings/user_preferences.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

TEST(UserPreferencesTest, ReadsKeysFromLinesEndingEveryWay) {
    // The lines end in LF, CRLF, CR and CRLF in turn, and each ending must close its line.
    const UserPreferences preferences = UserPreferences::Parse(
        "encoding=windows-1250\nfollow=org.mpris.MediaPlayer2.mpv\r\n"
        "exact=1\rempty=\r\n");
    EXPECT_EQ(preferences.Get("encoding"), "windows-1250");
    EXPECT_EQ(preferences.Get("follow"), "org.mpris.MediaPlayer2.mpv");
    EXPECT_EQ(preferences.Get("exact"), "1");
    // A key present with an empty value gives the empty string, not the fallback.
    EXPECT_EQ(preferences.Get("empty", "fallback"), "");
    EXPECT_EQ(preferences.Get("missing", "fallback"), "fallback");
}

TEST(UserPreferencesTest, KeepsWhatItDoesNotKnowAndChangesOnlyWhatIsSet) {
    UserPreferences preferences =
        UserPreferences::Parse("# a note\r\nfuture=value=with=equals\r\nencoding=auto\r\n");
    preferences.Set("encoding", "utf-8");
    preferences.Set("exact", "1");
    // The comment and the unknown key keep their places, encoding is changed where it stood, and
    // the new key exact goes last.
    EXPECT_EQ(preferences.Text(),
              "# a note\r\nfuture=value=with=equals\r\nencoding=utf-8\r\nexact=1\r\n");
    EXPECT_EQ(preferences.Get("future"), "value=with=equals");
}

TEST(UserPreferencesTest, AValueCannotBreakItsLine) {
    UserPreferences preferences;
    preferences.Set("follow", "org.mpris.\r\nMedia\x01Player2\tx");
    // CR, LF, the control byte and the tab are all dropped, leaving the value on one line.
    EXPECT_EQ(preferences.Text(), "follow=org.mpris.MediaPlayer2x\r\n");
}

TEST(UserPreferencesTest, SavedChoicesLoadBackAndAMissingFileHoldsNone) {
    TempFolder folder;
    EXPECT_EQ(UserPreferences::Load(folder.Folder()).Get("encoding", "auto"), "auto");
    UserPreferences preferences;
    preferences.Set("encoding", "windows-1251");
    ASSERT_TRUE(preferences.Save(folder.Folder()));
    EXPECT_EQ(folder.Read(std::string(kPreferencesFileName)), "encoding=windows-1251\r\n");
    EXPECT_EQ(UserPreferences::Load(folder.Folder()).Get("encoding"), "windows-1251");
}

}  // namespace
}  // namespace trelvo
