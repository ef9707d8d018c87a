#pragma once
// What every window of the program is handed: the shared state, the program folder and the
// program's one failure message (a seam that tests replace).

#include <functional>
#include <string>

#include "shell/app_state.h"

class QWidget;

namespace trelvo {

struct WindowContext {
    AppState& state;
    std::string programFolder;
    // Shows "Trelvo" under "Archivo Invalido - Invalid File" (question icon, OK) over parent.
    std::function<void(QWidget* parent)> showFailureMessage;
};

}  // namespace trelvo
