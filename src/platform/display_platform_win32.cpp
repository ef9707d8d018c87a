#include "platform/display_platform.h"

namespace trelvo {

// Windows has one window system: Qt's own choice stands.
void PreferX11DisplayPlatform() {}

}  // namespace trelvo
