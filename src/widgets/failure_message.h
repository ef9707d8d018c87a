#pragma once
// The program's one message: "Trelvo" under the title "Archivo Invalido - Invalid File", with
// the question icon and an OK button, modal over parent (which may be null). The cause (where
// the failure lies and why, such as "film.sub, line 12: ...") shows under "Trelvo" when it is not
// empty. The box is wide enough for the window manager to show its whole title. Windows reach it
// through WindowContext::showFailureMessage, so tests can record it instead.

#include <string>

class QWidget;

namespace trelvo {

void ShowFailureMessageBox(QWidget* parent, const std::string& cause);

}  // namespace trelvo
