#pragma once
// The main window's controls that most tests drive, found by name (they are private).

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "find_control.h"
#include "player/main_window.h"

namespace trelvo::test {

inline QLineEdit* TxtFileName(const Form1& form) { return Find<QLineEdit>(form, "TxtFileName"); }
inline QLineEdit* TxtStartHs(const Form1& form) { return Find<QLineEdit>(form, "TxtStartHs"); }
inline QComboBox* CmbFrameRate(const Form1& form) { return Find<QComboBox>(form, "CmbFrameRate"); }
inline QTimer* TmrKey(const Form1& form) { return Find<QTimer>(form, "TmrKey"); }

}  // namespace trelvo::test
