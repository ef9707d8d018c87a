// The controls placed at their designed sizes fit the common styles: a button's caption is not
// cut, a combo box keeps its arrow and room for its text.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <string>
#include <tuple>

#include "contrast_ratio.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "opened_window.h"
#include "param_names.h"

namespace trelvo::test {
namespace {

using SizeCase = std::tuple<std::string, WindowRow>;

// Each case pairs a style key with a window. The base is given the style to test, the style in use
// now and a function that applies a style by name.
class FixedSizesTest : public ::testing::WithParamInterface<SizeCase>,
                       public WindowUnderSettingTest<QString> {
protected:
    FixedSizesTest()
        : WindowUnderSettingTest(QString::fromStdString(std::get<0>(GetParam())),
                                 QApplication::style()->name(),
                                 [](const QString& style) { QApplication::setStyle(style); }) {}
};

// Where the style draws a button's caption, against the room the caption needs.
void ExpectCaptionFits(QPushButton* button) {
    // The option carries the button's state, font and caption, so the style lays the button out as
    // it would when drawing it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    const QRect needed = metrics.boundingRect(button->text());
    // The full advance of the text must fit across the contents rectangle.
    EXPECT_GE(contents.width(), metrics.horizontalAdvance(button->text()))
        << button->objectName().toStdString() << " cuts \"" << button->text().toStdString()
        << "\" across";
    EXPECT_GE(contents.height(), needed.height() - 2)  // the line's leading may go
        << button->objectName().toStdString() << " cuts \"" << button->text().toStdString()
        << "\" top or bottom: " << contents.height() << " of " << needed.height() << " px";
}

// The strongest contrast between two pixels of area: near 1 where nothing is drawn.
double StrongestContrast(const QImage& image, QRect area) {
    // The area is in logical pixels and the image in device pixels: at a ratio of 2, logical
    // columns 10 to 19 are read as pixels 20 to 39.
    const qreal scale = image.devicePixelRatio();
    // Starting from opposite extremes, the first pixel read sets both values.
    double darkest = 1;
    double lightest = 0;
    for (int y = int(area.top() * scale); y < int((area.bottom() + 1) * scale); ++y) {
        for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x) {
            // Rounding at a scaled edge can reach one pixel past the image, which is skipped.
            if (!image.valid(x, y))
                continue;
            const double luminance = RelativeLuminance(image.pixel(x, y));
            darkest = std::min(darkest, luminance);
            lightest = std::max(lightest, luminance);
        }
    }
    // A flat area gives a ratio near 1, while black on white gives 21.
    return ContrastRatio(lightest, darkest);
}

// Checks that a combo box's arrow lies inside it and is drawn, and that its text field is tall and
// wide enough.
void ExpectArrowAndText(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    // Editable and framed boxes lay out their parts differently, so the option must match the box.
    option.editable = box->isEditable();
    option.frame = true;
    QStyle* style = box->style();
    const QRect arrow =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    const QRect field =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const std::string name = box->objectName().toStdString();
    EXPECT_FALSE(arrow.isEmpty()) << name << " has no arrow";
    EXPECT_TRUE(box->rect().contains(arrow)) << name << "'s arrow lies outside it";
    // A disabled box may draw its arrow faintly.
    if (box->isEnabled()) {
        // A contrast of at least 3 inside the arrow's rectangle shows that something is drawn
        // where the style says the arrow is.
        EXPECT_GE(StrongestContrast(box->grab().toImage(), arrow), 3.0)
            << name << "'s arrow is not drawn where the style puts it";
    }
    // The same 2 px leeway as for button captions.
    EXPECT_GE(field.height(), box->fontMetrics().height() - 2)
        << name << "'s text is cut: " << field.height() << " px for a "
        << box->fontMetrics().height() << " px line";
    // The field must hold the sample text 23.976 in the box's own font.
    EXPECT_GT(field.width(), box->fontMetrics().horizontalAdvance(QStringLiteral("23.976")))
        << name;
}

TEST_P(FixedSizesTest, CaptionsAndArrowsFit) {
    const WindowRow& row = std::get<1>(GetParam());
    QWidget* window = OpenWindow(row);
    ASSERT_NE(window, nullptr) << row.name << " did not open";
    // Hidden buttons are skipped; every combo box is checked, hidden or not.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (!button->isHidden())
            ExpectCaptionFits(button);
    for (QComboBox* box : window->findChildren<QComboBox*>())
        ExpectArrowAndText(box);
    // The main window belongs to the fixture, so only the tool windows are closed here.
    if (window != form_.get())
        window->close();
}

// Each window's row name, the Form1 member that opens it (none for the main window), and the class
// name it is found by.
constexpr WindowRow kWindowsWithButtons[] = {
    {"main_window", nullptr, "trelvo::Form1"},
    {"synchronizer", &Form1::ImgSinc_Click, "trelvo::Form4"},
    {"language_chooser", &Form1::ImgLan_Click, "trelvo::Form5"},
    {"merger", &Form1::ImgFus_Click, "trelvo::Form6"},
};

// Every style this Qt offers: Fusion and Windows always, Adwaita when its plugin is installed.
std::vector<std::string> Styles() {
    // The keys depend on the installed plugins, so the set of test cases varies with the machine.
    std::vector<std::string> styles;
    for (const QString& key : QStyleFactory::keys())
        styles.push_back(key.toStdString());
    return styles;
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FixedSizesTest,
    ::testing::Combine(::testing::ValuesIn(Styles()), ::testing::ValuesIn(kWindowsWithButtons)),
    [](const ::testing::TestParamInfo<SizeCase>& testCase) {
        // For example, the style Fusion with the main window gives Fusion_main_window.
        std::string name = std::get<0>(testCase.param) + "_" + std::get<1>(testCase.param).name;
        // Any character other than a letter, a digit or an underscore is dropped, as test names
        // allow only those.
        std::erase_if(name, [](char c) { return !std::isalnum(c) && c != '_'; });
        return name;
    });

}  // namespace
}  // namespace trelvo::test
