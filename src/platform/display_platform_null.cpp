#include "platform/display_platform.h"

namespace trelvo {

// Without X11 seams there is nothing to prefer: Qt's own choice stands.
void PreferX11DisplayPlatform() {}

}  // namespace trelvo
