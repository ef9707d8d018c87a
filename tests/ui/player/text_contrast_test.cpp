// Every window's labels stay readable under a light and a dark desktop palette: the contrast of
// each label's text with what lies behind it, measured from the drawn pixels, is at least 4.5:1.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "contrast_ratio.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "opened_window.h"
#include "param_names.h"

namespace trelvo::test {
namespace {

// A desktop's dark theme as Qt hands it on: light text on dark surfaces.
QPalette DarkPalette() {
    QPalette dark;
    const QColor surface(53, 53, 53);
    const QColor text(240, 240, 240);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base,
                                     QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, role == QPalette::Base ? QColor(35, 35, 35) : surface);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                     QPalette::ToolTipText, QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return dark;
}

QPalette LightPalette() { return QApplication::style()->standardPalette(); }

// Where a control draws its text, in its own coordinates: a check box's box is left out.
QRect TextArea(QWidget* control) {
    QRect area = control->rect();
    if (qobject_cast<QCheckBox*>(control)) {
        QStyle* style = control->style();
        area.setLeft(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control));
    }
    return area;
}

// The strongest contrast between a pixel the control's text changed and the same pixel with
// the control hidden: the core of its strokes against the background behind them. 0 when the
// control drew nothing there.
double TextContrast(QWidget* window, QWidget* control) {
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->hide();
    const QImage behind = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->show();
    const qreal scale = shown.devicePixelRatio();
    const QRect area = TextArea(control).translated(control->mapTo(window, QPoint(0, 0)));
    double best = 0;
    for (int y = int(area.top() * scale); y < int((area.bottom() + 1) * scale); ++y) {
        for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x) {
            if (!shown.valid(x, y))
                continue;
            const QRgb ink = shown.pixel(x, y);
            const QRgb ground = behind.pixel(x, y);
            if (ink != ground)
                best = std::max(best, ContrastRatio(ink, ground));
        }
    }
    return best;
}

struct PaletteRow {
    const char* name;
    QPalette (*palette)();
};

using ContrastCase = std::tuple<PaletteRow, WindowRow>;

class TextContrastTest : public ::testing::WithParamInterface<ContrastCase>,
                         public WindowUnderSettingTest<QPalette> {
protected:
    TextContrastTest()
        : WindowUnderSettingTest(
              std::get<0>(GetParam()).palette(), QApplication::palette(),
              [](const QPalette& palette) { QApplication::setPalette(palette); }) {}
};

QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return qobject_cast<QCheckBox*>(control)->text();
}

TEST_P(TextContrastTest, EveryLabelIsReadable) {
    const WindowRow& row = std::get<1>(GetParam());
    QWidget* window = OpenWindow(row);
    ASSERT_NE(window, nullptr) << row.name << " did not open";
    std::vector<QWidget*> controls;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // The follow choice's messages are empty until shown: each gets a text to measure.
        if (label->text().isEmpty())
            label->setText(QStringLiteral("Xg"));
        controls.push_back(label);
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        controls.push_back(box);
    ASSERT_FALSE(controls.empty());
    // One at a time, so that labels shown in the same place do not stand behind each other.
    for (QWidget* control : controls)
        control->hide();
    for (QWidget* control : controls) {
        control->show();
        const double contrast = TextContrast(window, control);
        EXPECT_GE(contrast, 4.5) << control->objectName().toStdString() << " \""
                                 << TextOf(control).toStdString() << "\" reads at " << contrast
                                 << ":1";
        control->hide();
    }
    if (window != form_.get())
        window->close();
}

// The language chooser has no label: its list and button keep the theme's colours.
constexpr WindowRow kWindowsWithLabels[] = {
    {"main_window", nullptr, "trelvo::Form1"},
    {"keys_help", &Form1::ImgBot_Click, "trelvo::Form3"},
    {"synchronizer", &Form1::ImgSinc_Click, "trelvo::Form4"},
    {"merger", &Form1::ImgFus_Click, "trelvo::Form6"},
};

INSTANTIATE_TEST_SUITE_P(Windows, TextContrastTest,
                         ::testing::Combine(::testing::Values(PaletteRow{"light", &LightPalette},
                                                              PaletteRow{"dark", &DarkPalette}),
                                            ::testing::ValuesIn(kWindowsWithLabels)),
                         [](const ::testing::TestParamInfo<ContrastCase>& testCase) {
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });

}  // namespace
}  // namespace trelvo::test
