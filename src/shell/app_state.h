#pragma once
// The state that every window shares: owned by the application, handed to the windows.
// Tests make their own.

#include <vector>

#include "formats/microdvd.h"
#include "formats/text_rules.h"
#include "lang/language_table.h"

namespace trelvo {

struct AppState {
    std::vector<SubtitleEntry> Subtitles;  // the list the player plays
    LanguageTable Languages = ResetLanguageTable();
    Truth StopFlag = kFalse;
    Truth PauseFlag = kFalse;
    Truth DialogOpen = kFalse;  // while true the X hotkey does nothing
};

}  // namespace trelvo
