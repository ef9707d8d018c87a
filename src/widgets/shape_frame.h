#pragma once
// A drawn shape on a window: the outline of a rectangle or rounded rectangle, with a
// transparent or an opaque interior (the system's window background colour). It never takes
// mouse input, so clicks reach what lies under it.

#include <QColor>
#include <QWidget>

namespace trelvo {

enum class ShapeKind { Rectangle, RoundedRectangle };
enum class ShapeInterior { Transparent, WindowColour };

class ShapeFrame : public QWidget {
public:
    // Placed at (left, top) with the given size, all in twips.
    ShapeFrame(QWidget* parent, const char* objectName, ShapeKind kind, QColor outline,
               ShapeInterior interior, int left, int top, int width, int height);

    QColor Outline() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind kind_;
    QColor outline_;
    ShapeInterior interior_;
};

}  // namespace trelvo
