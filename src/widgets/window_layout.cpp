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

// Where the window's frame goes to be centred on its screen.
QPoint CenteredFramePlace(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QRect frame = window->frameGeometry();
    if (screen)
        frame.moveCenter(screen->availableGeometry().center());
    return frame.topLeft();
}

// A program's first window learns the size of its frame only once the window manager has framed
// it, after it is shown: centred before that, it is centred without its title bar. This centres
// it again, once, when a move or resize first shows a frame at the place it was given; a frame
// anywhere else was moved there by the user or the window manager, and is left there.
class CenterWhenFramed : public QObject {
public:
    CenterWhenFramed(QWidget* window, QPoint placedAt) : QObject(window), placedAt_(placedAt) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const QRect frame = window->frameGeometry();
        const bool moved = frame.topLeft() != placedAt_;
        const bool framed = frame.size() != window->size();
        if (moved || framed) {
            window->removeEventFilter(this);
            deleteLater();
        }
        if (framed && !moved)
            window->move(CenteredFramePlace(window));
        return false;
    }

private:
    QPoint placedAt_;
};

}  // namespace

void CenterOnScreen(QWidget* window) {
    const QPoint place = CenteredFramePlace(window);
    window->move(place);
    if (window->frameGeometry().size() == window->size())
        new CenterWhenFramed(window, place);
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
