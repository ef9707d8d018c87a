#include "player/subtitle_bar.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/cover_watch.h"
#include "platform/window_stacking.h"
#include "widgets/display_text.h"
#include "widgets/twips.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr int kBarHeightTwips = 1110;
constexpr int kLabelHeightTwips = 1095;
constexpr int kDesignedWidthTwips = 8025;
constexpr int kDesignedLabelWidthTwips = 7695;

// A label that lays each line of its text out in the direction of that line's first letter, as
// the bidirectional rules read lines: a Hebrew or Arabic line right to left, its punctuation at
// its left end, whatever the other lines are. A plain label takes one direction, from the first
// letter of the whole text, for every line.
class SubtitleLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStringList lines = text().split(QLatin1Char('\n'));
        // Each line in a first-strong isolate takes its own direction; the text's own direction
        // is then left to right, which centred lines do not show. Only what is drawn changes:
        // the text stays as set, for readers and for the height it needs.
        for (QString& line : lines)
            line = QChar(0x2068) + line + QChar(0x2069);
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(),
                              static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) |
                                  Qt::TextForceLeftToRight,
                              palette(), isEnabled(), lines.join(QLatin1Char('\n')),
                              foregroundRole());
    }
};

}  // namespace

Form2::Form2(PlaybackState& state)
    // Unmanaged: window managers stack a focused full-screen window (the film) above every
    // always-on-top window they manage, so the bar keeps its own place on top.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      state_(state) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    PlaceTwips(this, 0, 0, kDesignedWidthTwips, kBarHeightTwips);

    LblTexto = new SubtitleLabel(QStringLiteral("..."), this);
    LblTexto->setObjectName(QStringLiteral("LblTexto"));
    LblTexto->setTextFormat(Qt::PlainText);  // subtitles are shown as written, tags included
    LblTexto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LblTexto->setWordWrap(true);
    QPalette yellow = LblTexto->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    LblTexto->setPalette(yellow);
    QFont designed(QStringLiteral("Times New Roman"));
    designed.setPointSizeF(14.25);
    designed.setBold(true);
    LblTexto->setFont(designed);
    PlaceTwips(LblTexto, 0, 0, kDesignedLabelWidthTwips, kLabelHeightTwips);
    LblTexto->installEventFilter(this);
}

void Form2::Form_Load() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int screenWidthTwips = screen.width() * kTwipsPerPixel;
    const int screenHeightTwips = screen.height() * kTwipsPerPixel;
    PlaceTwips(this, 0, screenHeightTwips - kBarHeightTwips, screenWidthTwips, kBarHeightTwips);
    move(pos() + screen.topLeft());
    PlaceTwips(LblTexto, 0, 0, screenWidthTwips, kLabelHeightTwips);
    SetTopmost(this);
    coverWatch_ = RaiseWhenCovered(this);
}

void Form2::SetText(const std::string& text) {
    const QString shown = DisplayText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    LblTexto->setText(shown);
    // A screen reader reads the bar as what it shows; between subtitles, as the program.
    setAccessibleName(shown.isEmpty() ? QStringLiteral("Trelvo") : shown);
    FitHeight();
}

void Form2::FitHeight() {
    const int classicBar = TwipsToPixels(kBarHeightTwips);
    const int strip = classicBar - TwipsToPixels(kLabelHeightTwips);  // black below the label
    const int needed = LblTexto->heightForWidth(LblTexto->width());
    const int most = QGuiApplication::primaryScreen()->geometry().height() / 3;
    const int barHeight = needed + strip <= classicBar
                              ? classicBar
                              : std::max(classicBar, std::min(needed + strip, most));
    if (barHeight == height())
        return;
    const int bottom = y() + height();
    setGeometry(x(), bottom - barHeight, width(), barHeight);
    LblTexto->resize(LblTexto->width(), barHeight - strip);
}

void Form2::SetLabelFont(const FontSettings& font) {
    QFont face = LblTexto->font();
    if (font.Size > 0)
        face.setPointSize(font.Size);
    face.setBold(font.Bold);
    face.setItalic(font.Italic);
    face.setFamily(DisplayText(FontFace(font)));
    LblTexto->setFont(face);
    FitHeight();
}

void Form2::LblTexto_Click() { state_.PauseFlag = !state_.PauseFlag; }

void Form2::LblTexto_DblClick() { state_.StopFlag = true; }

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (watched != LblTexto)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                clickPressed_ = true;
            } else if (mouse->button() == Qt::RightButton) {
                // A drag of our own: the window manager's move was seen to leave the window
                // off-screen, and without one there is no move at all.
                dragging_ = true;
                dragOffset_ = mouse->globalPosition().toPoint() - pos();
            }
            return true;
        }
        case QEvent::MouseMove: {
            if (dragging_)
                move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                // The release that ends a double-click is no click of its own.
                if (clickPressed_ && LblTexto->rect().contains(mouse->position().toPoint()))
                    LblTexto_Click();
                clickPressed_ = false;
            } else if (mouse->button() == Qt::RightButton) {
                dragging_ = false;
            }
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                clickPressed_ = false;
                LblTexto_DblClick();
            }
            return true;
        }
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace trelvo
