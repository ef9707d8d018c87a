// Where the build knows no window system: Qt's own stay-on-top hint (window_stacking.cpp) and
// Qt's raise. How well the band holds is up to the platform.

#include <QWidget>
#include <QWindow>

#include "platform/window_stacking.h"

namespace trelvo {

void PlaceInStackingBand(QWidget* window, bool on) {
    if (on)
        window->windowHandle()->raise();
}

}  // namespace trelvo
