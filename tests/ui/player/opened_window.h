#pragma once
// A window of the program as a table row: the main window itself, or a tool window opened from
// it by its picture, found among the top-level windows by its class.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <string_view>

#include "main_window_controls.h"
#include "player/main_window.h"

namespace trelvo::test {

struct WindowRow {
    const char* name;
    void (Form1::*open)();  // null for the main window itself
    const char* className;
};

// Shows the row's window over form and returns it; null when it did not open. filmFile names an
// existing subtitle file: the synchronizer opens only for a file box naming one.
inline QWidget* OpenWindow(Form1& form, const WindowRow& row, const std::string& filmFile) {
    if (!row.open) {
        form.show();
        return &form;
    }
    TxtFileName(form)->setText(QString::fromStdString(filmFile));
    (form.*row.open)();
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel->isVisible() &&
            std::string_view(topLevel->metaObject()->className()) == row.className)
            return topLevel;
    return nullptr;
}

}  // namespace trelvo::test
