#pragma once
// What the playback shares with the windows that steer it: the list it plays, and the stop and
// pause requests that the bar's mouse commands and the main window set.

#include "playback/subtitle_list.h"

namespace trelvo {

struct PlaybackState {
    SubtitleList Subtitles;  // the list the player plays
    bool StopFlag = false;
    bool PauseFlag = false;
};

}  // namespace trelvo
