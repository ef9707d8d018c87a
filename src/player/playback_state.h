#pragma once
// What the playback shares with the windows that steer it: the list it plays, and the stop and
// pause requests that the bar's mouse commands and the main window set.

#include <vector>

#include "formats/microdvd.h"
#include "formats/text_rules.h"

namespace trelvo {

struct PlaybackState {
    std::vector<SubtitleEntry> Subtitles;  // the list the player plays
    Truth StopFlag = kFalse;
    Truth PauseFlag = kFalse;
};

}  // namespace trelvo
