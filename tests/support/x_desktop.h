#pragma once
// Reading and driving a real X desktop from desktop tests: xdotool for input and window look-up,
// the window manager's stacking list, and screen pixels.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <vector>

namespace trelvo::test {

// Runs xdotool with arguments and returns its trimmed standard output.
QString Xdo(const QStringList& arguments);

// Client windows from bottom to top, as the window manager stacks them.
std::vector<WId> Stacking();

// Whether the window manager stacks upper above lower (both must be in its list).
bool Above(WId upper, WId lower);

// The colour of the screen pixel at (x, y), read from the root window.
QColor ScreenPixel(int x, int y);

}  // namespace trelvo::test
