// Buttons made for the windows answer the keyboard as on Windows: Enter, keypad Enter and Space
// press the focused button, in a plain window as in a dialog.

#include <gtest/gtest.h>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "param_names.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

struct KeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

class FocusedButtonKeyTest : public ::testing::TestWithParam<KeyRow> {};

TEST_P(FocusedButtonKeyTest, PressesTheButtonOrNot) {
    const KeyRow& row = GetParam();
    QWidget window;  // a plain window, not a dialog
    QPushButton* button = MakeButton(&window, "BtnTest", QStringLiteral("Go"), 120, 120, 1215, 375);
    window.show();
    button->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);

    QTest::keyClick(button, row.key, row.modifiers);

    EXPECT_EQ(clicked.count(), row.clicks);
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusedButtonKeyTest,
                         ::testing::Values(KeyRow{"Enter", Qt::Key_Return, Qt::NoModifier, 1},
                                           KeyRow{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier,
                                                  1},
                                           KeyRow{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                                           KeyRow{"Letter", Qt::Key_A, Qt::NoModifier, 0},
                                           KeyRow{"Escape", Qt::Key_Escape, Qt::NoModifier, 0}),
                         test::RowName());

}  // namespace
}  // namespace trelvo
