#pragma once
// Placing controls by their designed twips, and the label style every window uses.

#include <QString>

class QComboBox;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace trelvo {

// Moves and sizes a control (or a window's client area) from twips.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
// A fixed, non-resizable client area of the given twips.
void SetFixedClientTwips(QWidget* window, int width, int height);
// Centres a top-level window with its frame on its screen, again when the window manager has
// framed it.
void CenterOnScreen(QWidget* window);
// Fills the window's client area with the tool windows' background picture, drawn from the
// top-left corner, with the colours of FitPaletteToPicture.
void UseBackgroundPicture(QWidget* window);
// The background picture is light whatever the desktop's theme: the text drawn straight on it
// (labels, check boxes) takes dark colours, and the window's colour, shown where the picture
// does not reach, is the picture's lower edge. Text boxes, lists and buttons keep the theme's.
void FitPaletteToPicture(QWidget* window, const QPixmap& picture);

// A push button named objectName at (left, top) twips, width x height twips; Enter and Space
// press it while it has the focus. Drawn in the Fusion style when the desktop's style leaves no
// room for its caption at that size.
QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption, int left,
                        int top, int width, int height);

// A combo box placed lower than the desktop's style wants it (Adwaita leaves an editable one
// without its arrow at the designed 21 px) is drawn in the Fusion style.
void FitComboToItsSize(QComboBox* box);

// A transparent label at (left, top) twips that sizes itself to its text.
QLabel* MakeAutoSizeLabel(QWidget* parent, const char* objectName, const QString& text, int left,
                          int top);

}  // namespace trelvo
