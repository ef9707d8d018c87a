#include "widgets/window_layout.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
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

namespace {

void CenterFrame(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

// A program's first window learns the size of its frame only once the window manager has framed
// it, after it is shown: centred before that, it is centred without its title bar. This centres
// it again, once, on its first move or resize with a frame.
class CenterWhenFramed : public QObject {
public:
    explicit CenterWhenFramed(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        auto* window = static_cast<QWidget*>(watched);
        if (placed && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            deleteLater();
            CenterFrame(window);
        }
        return false;
    }
};

}  // namespace

void CenterOnScreen(QWidget* window) {
    CenterFrame(window);
    if (window->frameGeometry().size() == window->size())
        new CenterWhenFramed(window);
}

void FitPaletteToPicture(QWidget* window, const QPixmap& picture) {
    QPalette palette = window->palette();
    const QImage image = picture.toImage();
    if (!image.isNull())
        palette.setColor(QPalette::Window, image.pixelColor(0, image.height() - 1));
    // Black reads at over 10:1 on every shade of the picture, the disabled grey at over 5:1.
    const QColor text(0, 0, 0);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void UseBackgroundPicture(QWidget* window) {
    const QPixmap picture(QStringLiteral(":/trelvo/background.png"));
    FitPaletteToPicture(window, picture);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    window->setPalette(palette);
}

namespace {

// Qt's own compact style, made once and kept for the program's life.
QStyle* CompactStyle() {
    static QStyle* const style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(qApp);
        return fusion;
    }();
    return style;
}

// The designed sizes are small (17 px buttons); a style with wide margins (Adwaita, the high
// contrast ones) leaves no room for the caption there, so such a button is drawn compactly.
void FitButtonToItsSize(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    if (contents.height() < metrics.height() - 2 ||
        contents.width() < metrics.horizontalAdvance(button->text()))
        button->setStyle(CompactStyle());
}

}  // namespace

void FitComboToItsSize(QComboBox* box) {
    if (box->sizeHint().height() > box->height())
        box->setStyle(CompactStyle());
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption, int left,
                        int top, int width, int height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // Enter and keypad Enter press the focused button, as on Windows; Qt does so only in dialogs.
    button->setAutoDefault(true);
    PlaceTwips(button, left, top, width, height);
    FitButtonToItsSize(button);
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
