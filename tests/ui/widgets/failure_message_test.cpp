#include "widgets/failure_message.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMessageBox>

#include "modal_dialog.h"

namespace trelvo {
namespace {

TEST(FailureMessage, QuestionBoxWithTheProgramsWords) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    auto driver = testing::WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    ShowFailureMessageBox(nullptr);
    EXPECT_EQ(title.toStdString(), "Archivo Invalido - Invalid File");
    EXPECT_EQ(text.toStdString(), "Trelvo");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

}  // namespace
}  // namespace trelvo
