#include "widgets/window_layout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "widgets/twips.h"

namespace trelvo {

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

void SetFixedClientTwips(QWidget* window, int width, int height) {
    window->setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

void CenterOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void UseBackgroundPicture(QWidget* window) {
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/trelvo/background.png"))));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption, int left,
                        int top, int width, int height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // Enter and keypad Enter press the focused button, as on Windows; Qt does so only in dialogs.
    button->setAutoDefault(true);
    PlaceTwips(button, left, top, width, height);
    return button;
}

QLabel* MakeAutoSizeLabel(QWidget* parent, const char* objectName, const QString& text, int left,
                          int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    // Captions come from language files: shown as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->move(TwipsToPixels(left), TwipsToPixels(top));
    label->adjustSize();
    return label;
}

}  // namespace trelvo
