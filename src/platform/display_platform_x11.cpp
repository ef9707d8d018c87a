/*
 * Tests for an X server by opening and closing a connection, then applies ChooseDisplayPlatform to
 * the environment, setting QT_QPA_PLATFORM and writing any notice.
 */
#include <X11/Xlib.h>

#include <cstdlib>
#include <ostream>

#include "platform/display_platform.h"

namespace trelvo {
namespace {

bool XServerAnswers() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace

bool PrepareDisplayPlatform(std::ostream& err) {
    const char* qpaPlatform = std::getenv("QT_QPA_PLATFORM");
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    const DisplayChoice choice = ChooseDisplayPlatform(
        qpaPlatform ? qpaPlatform : "", waylandDisplay && *waylandDisplay, XServerAnswers());
    if (!choice.platform.empty())
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    if (choice.notice != DisplayChoice::Notice::Silent)
        err << DisplayNoticeText(choice.notice) << '\n';
    return choice.notice != DisplayChoice::Notice::NoDisplay;
}

}  // namespace trelvo
