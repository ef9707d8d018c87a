/*
 * Checks the message box that ShowFailureMessageBox shows: its title, text, icon, button, width
 * and how the cause is displayed. Show arms a driver for the next modal QMessageBox. The driver
 * copies what the box shows into a ShownBox and clicks OK so the blocking call returns.
 */
#include "widgets/failure_message.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include "modal_dialog.h"

namespace trelvo {
namespace {

struct ShownBox {
    QString title, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int width = 0, titleWidth = 0;
    Qt::TextFormat informativeFormat = Qt::AutoText;
};

ShownBox Show(const std::string& cause) {
    ShownBox shown;
    // The driver is made before the call, since the box is modal and nothing after the call runs
    // until it closes.
    auto driver = test::WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.informative = box->informativeText();
        shown.icon = box->icon();
        shown.buttons = box->standardButtons();
        shown.width = box->width();
        // qt_msgbox_informativelabel is the object name of QMessageBox's informative label. If it
        // is absent, the format stays AutoText and the plain-text check fails.
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel"))
            shown.informativeFormat = label->textFormat();
        // The title's width in the box's font is the basis for the width check.
        shown.titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::Ok)->click();
    });
    ShowFailureMessageBox(nullptr, cause);
    return shown;
}

TEST(FailureMessage, QuestionBoxWithTheProgramsWordsAndTheCauseBelow) {
    const ShownBox shown = Show("film.sub:12");
    EXPECT_EQ(shown.title.toStdString(), "Archivo Invalido - Invalid File");
    EXPECT_EQ(shown.text.toStdString(), "Trelvo");
    EXPECT_EQ(shown.informative.toStdString(), "film.sub:12");
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
}

TEST(FailureMessage, WideEnoughForItsTitleAndTheFramesButtons) {
    // Both an empty cause and a short one must leave room for the title plus 100 pixels.
    for (const std::string cause : {"", "a.sub:1"}) {
        const ShownBox shown = Show(cause);
        EXPECT_GE(shown.width, shown.titleWidth + 100) << "cause \"" << cause << '"';
    }
}

TEST(FailureMessage, CauseShowsAsWrittenNotAsMarkup) {
    const ShownBox shown = Show("<b>x&y.sub:3");
    EXPECT_EQ(shown.informative.toStdString(), "<b>x&y.sub:3");
    EXPECT_EQ(shown.informativeFormat, Qt::PlainText);
}

}  // namespace
}  // namespace trelvo
