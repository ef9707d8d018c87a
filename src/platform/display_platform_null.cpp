#include "platform/display_platform.h"

namespace trelvo {

// Without X11 seams (Windows, which has one window system, or a system the build does not know)
// there is nothing to prefer: Qt's own choice stands.
void PreferX11DisplayPlatform() {}

}  // namespace trelvo
