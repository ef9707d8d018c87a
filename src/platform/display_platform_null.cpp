#include "platform/display_platform.h"

namespace trelvo {

// One window system here: Qt's own choice stands, and Qt says when it finds no display.
bool PrepareDisplayPlatform(std::ostream&) { return true; }

}  // namespace trelvo
