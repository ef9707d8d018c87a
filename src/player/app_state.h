#pragma once
// The program's whole shared state, created once by main (tests make their own): the windows'
// part goes to every window through WindowContext, the playback part to the main window, the
// bar and the engine.

#include "playback/playback_state.h"
#include "widgets/window_context.h"

namespace trelvo {

struct AppState : SharedWindowState, PlaybackState {};

}  // namespace trelvo
