/*
 * Drives external X tools synchronously through QProcess and parses what they print. Stacking
 * reads the window manager's root stacking property, Above compares two ids' places in that list,
 * and ScreenPixel grabs one pixel of the root window.
 */
#include "x_desktop.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <algorithm>

namespace trelvo::test {

QString Xdo(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    // Waits up to ten seconds, and whatever was printed by then is returned. A tool that fails to
    // start gives an empty string.
    xdotool.waitForFinished(10000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

std::vector<WId> Stacking() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished(10000);
    const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    std::vector<WId> windows;
    // Only the text after '#' holds ids. Without a '#' the section is empty and so is the list.
    for (const QString& id : line.section('#', 1).split(',', Qt::SkipEmptyParts))
        windows.push_back(id.trimmed().toULongLong(nullptr, 16));
    return windows;
}

bool Above(WId upper, WId lower) {
    const auto order = Stacking();
    const auto up = std::find(order.begin(), order.end(), upper);
    const auto low = std::find(order.begin(), order.end(), lower);
    // A later place in the list means higher, so with order {A, B} Above(B, A) is true. An id
    // missing from the list gives false.
    return up != order.end() && low != order.end() && up > low;
}

QColor ScreenPixel(int x, int y) {
    // The root window's contents, as the user sees them, whichever program drew them.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage();
    // A failed grab gives a null image, which becomes an invalid QColor.
    return shot.isNull() ? QColor() : shot.pixelColor(0, 0);
}

}  // namespace trelvo::test
