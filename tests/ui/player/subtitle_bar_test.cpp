/*
 * Checks the subtitle bar: where it sits on the primary screen, how it looks, how it turns raw
 * subtitle bytes into label text, how it resizes, how it takes fonts, and how mouse input sets the
 * pause and stop flags of the PlaybackState it shares. The fixture builds one bar per test and
 * loads it. The label is found by its object name, and most checks read that label or grab the
 * bar's pixels. The direction cases compare each shown line with the same line drawn alone both
 * ways.
 */
#include "player/subtitle_bar.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include "find_control.h"
#include "param_names.h"

namespace trelvo {
namespace {

class SubtitleBarTest : public ::testing::Test {
protected:
    // Form_Load runs in the constructor, so every test starts from a loaded, shown bar.
    SubtitleBarTest() : bar_(state_), label_(test::Find<QLabel>(bar_, "LblTexto")) {
        bar_.Form_Load();
    }

    // (20, 20) lies inside the label, so the label gets the click rather than the bar around it.
    void Click() { QTest::mouseClick(label_, Qt::LeftButton, {}, QPoint(20, 20)); }
    // What the bar shows in its label's place.
    QImage Shown() {
        // The label's geometry is in bar coordinates, so this cuts exactly the label's area.
        // Converting to RGB32 lets it compare equal with images made in another format.
        return bar_.grab(label_->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Declared before bar_ because bar_ is built with a reference to it; label_ must follow bar_
    // because it is looked up inside it.
    PlaybackState state_;
    Form2 bar_;
    QLabel* label_;
};

TEST_F(SubtitleBarTest, SpansTheBottomOfThePrimaryScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The bar is 74 pixels high and ends on the screen's last row: on a 1080-row screen at 0, top
    // is 1079 + 1 - 74 = 1006.
    EXPECT_EQ(bar_.geometry(), QRect(screen.left(), screen.bottom() + 1 - 74, screen.width(), 74));
    EXPECT_EQ(label_->geometry(), QRect(0, 0, screen.width(), 73));
    EXPECT_TRUE(bar_.isVisible());
    EXPECT_TRUE(bar_.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(bar_.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(bar_.windowFlags().testFlag(Qt::Tool)) << "kept out of the taskbar";
    EXPECT_TRUE(bar_.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(bar_.windowTitle(), "Form2");
}

TEST_F(SubtitleBarTest, YellowCentredWrappedTextOnBlack) {
    EXPECT_EQ(bar_.palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_TRUE(bar_.autoFillBackground());
    EXPECT_EQ(label_->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(label_->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_TRUE(label_->wordWrap());
    EXPECT_EQ(label_->text(), "...");
    const QFont designed = label_->font();
    EXPECT_EQ(designed.family(), "Times New Roman");
    EXPECT_DOUBLE_EQ(designed.pointSizeF(), 14.25);
    EXPECT_TRUE(designed.bold());
    EXPECT_FALSE(designed.italic());
}

TEST_F(SubtitleBarTest, TextKeepsItsLinesAndMarkup) {
    bar_.SetText("one\r\ntwo <i>three</i> \xE9t\xE9");  // Windows-1252 bytes
    // CR LF becomes LF, and the single bytes E9 come out as U+00E9.
    EXPECT_EQ(label_->text(), QString::fromUtf8("one\ntwo <i>three</i> \u00E9t\u00E9"));
    // Plain text, so the <i> tags are shown as written, not rendered.
    EXPECT_EQ(label_->textFormat(), Qt::PlainText);
}

// The bar keeps the classic 74 pixels while its lines fit, otherwise grows upwards from its
// bottom edge (where the user may have dragged it) up to a third of the screen.
TEST_F(SubtitleBarTest, GrowsUpwardsToFitItsLinesUpToAThirdOfTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect classic = bar_.geometry();
    bar_.SetText("one line");
    EXPECT_EQ(bar_.geometry(), classic);

    bar_.SetText("one\r\ntwo\r\nthree\r\nfour");
    const QRect four = bar_.geometry();
    EXPECT_GT(four.height(), classic.height());
    EXPECT_EQ(four.bottom(), classic.bottom());
    // The label stays one pixel shorter than the bar, as in the 74/73 layout.
    EXPECT_EQ(label_->height(), four.height() - 1);
    EXPECT_GE(label_->height(), label_->heightForWidth(label_->width())) << "no line is cut";

    // Two hundred empty lines need more than a third of the screen, so the height stops at the
    // cap, e.g. 1080 / 3 = 360.
    bar_.SetText(std::string(200, '\n'));
    EXPECT_EQ(bar_.geometry().height(), screen.height() / 3);
    EXPECT_EQ(bar_.geometry().bottom(), classic.bottom());

    bar_.move(100, 200);
    bar_.SetText("back to one line");
    // Moved to y = 200 while 360 high, its bottom row is 559; shrinking to 74 keeps that row, so
    // top = 200 + 360 - 74 = 486.
    EXPECT_EQ(bar_.geometry(), QRect(100, 200 + screen.height() / 3 - 74, classic.width(), 74))
        << "shrinks back towards the bottom edge it was dragged to";
    EXPECT_EQ(label_->height(), 73);

    bar_.SetLabelFont({"DejaVu Sans", 60, false, false});
    bar_.SetText("big");
    EXPECT_GT(bar_.geometry().height(), 74) << "a big font grows the bar too";
}

TEST_F(SubtitleBarTest, FontComesFromTheSettings) {
    // The family arrives padded with spaces on both sides and must be trimmed before it is used.
    bar_.SetLabelFont({"  DejaVu Sans" + std::string(187, ' '), 20, false, true});
    QFont font = label_->font();
    EXPECT_EQ(font.family(), "DejaVu Sans");
    EXPECT_EQ(font.pointSize(), 20);
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.italic());

    bar_.SetLabelFont({"DejaVu Serif", 0, true, false});
    font = label_->font();
    // Point size 0 is taken as no size, so the 20 from the call before stays.
    EXPECT_EQ(font.pointSize(), 20) << "a size of 0 keeps the size";
    EXPECT_TRUE(font.bold());
}

TEST_F(SubtitleBarTest, ClicksTogglePauseAndDoubleClickStops) {
    Click();
    EXPECT_EQ(state_.PauseFlag, true);
    // Waiting past the double-click interval keeps the next click from being read as the second
    // half of a double-click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    Click();
    EXPECT_EQ(state_.PauseFlag, false);
    EXPECT_EQ(state_.StopFlag, false);

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // What the window system delivers for a double-click: click, press, double-click, release.
    Click();
    QTest::mousePress(label_, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseDClick(label_, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(20, 20));
    // The lone click before the press turned pause from false to true; the double-click adds no
    // second toggle but sets stop.
    EXPECT_EQ(state_.PauseFlag, true) << "the double-click's first click toggles once";
    EXPECT_EQ(state_.StopFlag, true);
}

TEST_F(SubtitleBarTest, OtherButtonsDoNotClick) {
    QTest::mouseClick(label_, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseClick(label_, Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_EQ(state_.PauseFlag, false);
    EXPECT_EQ(state_.StopFlag, false);
}

TEST_F(SubtitleBarTest, RightDragMovesTheBarOnly) {
    bar_.SetText("kept");
    const QPoint start = bar_.pos();
    QTest::mousePress(label_, Qt::RightButton, {}, QPoint(30, 20));
    // The press was at (30, 20) and the move ends at (130, -280), so the bar must move by the same
    // (100, -300).
    QTest::mouseMove(label_, QPoint(130, -280));
    QTest::mouseRelease(label_, Qt::RightButton, {}, QPoint(130, -280));
    EXPECT_EQ(bar_.pos(), start + QPoint(100, -300));
    EXPECT_EQ(label_->text(), "kept");
    EXPECT_EQ(state_.PauseFlag, false);
    EXPECT_EQ(state_.StopFlag, false);
}

// Text whose lines all run one way looks as a plain label shows it.
TEST_F(SubtitleBarTest, TextOfOneDirectionLooksAsOnAPlainLabel) {
    // A reference: a plain widget and label given the bar's palette, format, alignment, wrapping
    // and font, sized to the label each pass.
    QWidget black;
    black.setPalette(bar_.palette());
    black.setAutoFillBackground(true);
    QLabel plain(&black);
    plain.setTextFormat(label_->textFormat());
    plain.setAlignment(label_->alignment());
    plain.setWordWrap(label_->wordWrap());
    plain.setPalette(label_->palette());
    plain.setFont(label_->font());
    for (const char* text :
         {"one\r\ntwo <i>three</i> \xC3\xA9t\xC3\xA9",
          "- \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D!\r\n- \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D."}) {
        bar_.SetText(text);
        plain.setText(label_->text());
        black.resize(label_->size());
        plain.setGeometry(label_->rect());
        // Pixel-for-pixel equality: any drawing the bar adds for one-direction text would fail
        // here.
        EXPECT_EQ(Shown(), black.grab().toImage().convertToFormat(QImage::Format_RGB32)) << text;
    }
}

// Right-to-left lines, seen on the bar's image: each line must appear there as drawn alone in
// the direction of its first letter, and must not appear as drawn the other way.
struct DirectionCase {
    const char* name;
    std::string text;  // UTF-8, lines ending in CR LF
};

class SubtitleBarDirectionTest : public SubtitleBarTest,
                                 public ::testing::WithParamInterface<DirectionCase> {
protected:
    // line drawn alone in the label's place, font and colours, cut to its inked rows.
    QImage LineAlone(const QString& line, Qt::LayoutDirection direction) const {
        // Same size as the label, so wrapping and centring match what the bar did.
        QImage image(label_->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(label_->font());
        painter.setPen(QColor(255, 255, 0));
        painter.drawText(label_->contentsRect(),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap |
                             (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft
                                                           : Qt::TextForceLeftToRight),
                         line);
        // The painter must end before the image's pixels are read.
        painter.end();
        const auto inked = [&image](int y) {
            const QRgb black = qRgb(0, 0, 0);
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != black)
                    return true;
            return false;
        };
        // Rows with no yellow pixel are trimmed from both ends. On a blank image top and bottom
        // meet and a single row is returned.
        int top = 0;
        int bottom = image.height() - 1;
        while (top < bottom && !inked(top))
            ++top;
        while (bottom > top && !inked(bottom))
            --bottom;
        // Full width is kept, so a match also pins the line's horizontal place.
        return image.copy(0, top, image.width(), bottom - top + 1);
    }
    static bool Holds(const QImage& image, const QImage& band) {
        // Slides the band down the image one row at a time and needs an exact match of whole rows.
        for (int y = 0; y + band.height() <= image.height(); ++y)
            if (image.copy(0, y, image.width(), band.height()) == band)
                return true;
        return false;
    }
};

TEST_P(SubtitleBarDirectionTest, EachLineReadsInTheDirectionOfItsFirstLetter) {
    // One face with Latin, Hebrew and Arabic letters: no line's height or place depends on
    // which fallback face drew it.
    label_->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    bar_.SetText(GetParam().text);
    const QImage shown = Shown();
    for (const QString& line : label_->text().split(QLatin1Char('\n'))) {
        // The direction comes from the line's first letter that has a strong direction, which is
        // what the test's name asks the bar to follow.
        const Qt::LayoutDirection right = line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::LayoutDirection wrong = line.isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft;
        const QImage rightWay = LineAlone(line, right);
        const QImage wrongWay = LineAlone(line, wrong);
        // If both drawings are equal, the checks below cannot tell the two directions apart.
        ASSERT_NE(rightWay, wrongWay) << "a line that reads the same both ways tells nothing";
        // Each line of the label's text is looked for separately, so lines of different directions
        // in one subtitle are checked on their own.
        EXPECT_TRUE(Holds(shown, rightWay)) << line.toStdString();
        EXPECT_FALSE(Holds(shown, wrongWay)) << line.toStdString();
    }
}

// Repeated nine times in the last case so that its first line is long enough to wrap across the
// label.
const std::string kLongHebrew =
    "\xD7\x96\xD7\x94\xD7\x95 \xD7\x9E\xD7\xA9\xD7\xA4\xD7\x98 \xD7\x90\xD7\xA8\xD7\x95\xD7\x9A, ";

INSTANTIATE_TEST_SUITE_P(
    Texts, SubtitleBarDirectionTest,
    ::testing::Values(
        DirectionCase{"HebrewWithPunctuationAtBothEnds",
                      "- \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D, "
                      "\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D!"},
        DirectionCase{"ArabicSentence",
                      "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 "
                      "\xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85."},
        DirectionCase{"HebrewWithAnEnglishWord", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D world!"},
        DirectionCase{"EnglishWithAHebrewWord", "ok \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D."},
        DirectionCase{"HebrewLineThenEnglishLine",
                      "- \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D!\r\n- Hello, world!"},
        DirectionCase{"EnglishLineThenHebrewLine",
                      "- Hello!\r\n- \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D!"},
        DirectionCase{"WrappedHebrewLineThenEnglishLine",
                      kLongHebrew + kLongHebrew + kLongHebrew + kLongHebrew + kLongHebrew +
                          kLongHebrew + kLongHebrew + kLongHebrew + kLongHebrew + "!\r\nThe end."}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
