#include "widgets/failure_message.h"

#include <QMessageBox>

namespace trelvo {

void ShowFailureMessageBox(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Archivo Invalido - Invalid File"),
                    QStringLiteral("Trelvo"), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace trelvo
