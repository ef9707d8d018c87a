// The main window's choice of the exact way for MicroDVD files (SubRip always plays exactly),
// remembered in the user's preferences, and the start of playback in the way the list and the
// follow choice call for.

#include <QCheckBox>

#include "lang/window_texts.h"
#include "player/main_window.h"
#include "settings/user_preferences.h"
#include "widgets/widget_texts.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr std::string_view kExactTimingKey = "exact-timing";

}  // namespace

void Form1::BuildTimingControls() {
    ChkExact = new QCheckBox(BuiltInCaption(kMainWindowTimingSection, "ChkExact"), this);
    ChkExact->setObjectName(QStringLiteral("ChkExact"));
    PlaceTwips(ChkExact, 120, 1860, 2760, 285);
    connect(ChkExact, &QCheckBox::clicked, this, &Form1::ChkExact_Click);
}

void Form1::LoadTimingChoice() {
    const UserPreferences preferences = UserPreferences::Load(context_.SettingsFolder());
    ChkExact->setChecked(preferences.Get(kExactTimingKey, "0") == "1");
}

void Form1::ChkExact_Click() {
    // Read afresh: another window may have saved its own choice meanwhile.
    UserPreferences preferences = UserPreferences::Load(context_.SettingsFolder());
    preferences.Set(kExactTimingKey, ChkExact->isChecked() ? "1" : "0");
    preferences.Save(context_.SettingsFolder());
}

FrameTimes Form1::ChosenFrameTimes() const {
    // A followed player's position is in milliseconds whatever the file.
    return ChkExact->isChecked() || Following() ? FrameTimes::Milliseconds
                                                : FrameTimes::WholeSeconds;
}

std::optional<PlayRefusal> Form1::PlaySettled(const PlayStart& start) {
    if (Following()) {
        const std::string busName = FollowedBusName();
        if (!busName.empty())
            return PlayFollowing(start, busName);
        ShowFollowMessage(LblPlayerAbsent);
        return std::nullopt;
    }
    // A list read in milliseconds plays the exact way; MicroDVD read in seconds steps them.
    if (playback_.Subtitles.HasMilliseconds())
        return exact_.Play(start, ownClock_);
    return engine_.BtnPlay_Click(start);
}

}  // namespace trelvo
