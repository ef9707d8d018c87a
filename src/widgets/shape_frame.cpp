/*
 * Draws a shape's one-pixel outline at each paint. The interior is filled with the palette's Base
 * colour only when it is WindowColour. The twips placement happens once, at construction.
 */
#include "widgets/shape_frame.h"

#include <algorithm>

#include <QPainter>
#include <QPalette>

#include "widgets/window_layout.h"

namespace trelvo {

ShapeFrame::ShapeFrame(QWidget* parent, const char* objectName, ShapeKind kind, QColor outline,
                       ShapeInterior interior, int left, int top, int width, int height)
    : QWidget(parent), kind_(kind), outline_(outline), interior_(interior) {
    setObjectName(QString::fromLatin1(objectName));
    // Clicks pass through to the controls beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceTwips(this, left, top, width, height);
}

void ShapeFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only rounded corners need antialiasing; straight edges on half-pixel centres stay sharp
    // without it.
    painter.setRenderHint(QPainter::Antialiasing, kind_ == ShapeKind::RoundedRectangle);
    painter.setPen(QPen(outline_, 1));
    if (interior_ == ShapeInterior::WindowColour)
        painter.setBrush(palette().color(QPalette::Base));
    else
        painter.setBrush(Qt::NoBrush);
    // Half a pixel in, so the one-pixel outline lies wholly inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == ShapeKind::RoundedRectangle) {
        // The corner radius is a tenth of the shorter side: a 100 by 40 box gets 4-pixel corners.
        const qreal radius = std::min(box.width(), box.height()) / 10.0;
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
}

}  // namespace trelvo
