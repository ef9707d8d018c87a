#pragma once
// The program's one message: "Trelvo" under the title "Archivo Invalido - Invalid File", with
// the question icon and an OK button, modal over parent (which may be null). Windows reach it
// through WindowContext::showFailureMessage, so tests can record it instead.

class QWidget;

namespace trelvo {

void ShowFailureMessageBox(QWidget* parent);

}  // namespace trelvo
