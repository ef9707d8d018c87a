#pragma once
// A window of the program as a table row: the main window itself, or a tool window opened from
// it by its picture, found among the top-level windows by its class; and the tests that open
// every window under a setting of the desktop's.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

#include "main_window_controls.h"
#include "main_window_fixture.h"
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

// Something of the whole application (its style, its palette) set for a test's life, before the
// windows are made, as the desktop sets it at a program's start; what was there comes back after.
template <typename Value>
class DesktopSetting {
public:
    using Set = void (*)(const Value&);
    DesktopSetting(const Value& wanted, Value saved, Set set)
        : saved_(std::move(saved)), set_(set) {
        set_(wanted);
    }
    ~DesktopSetting() { set_(saved_); }
    DesktopSetting(const DesktopSetting&) = delete;
    DesktopSetting& operator=(const DesktopSetting&) = delete;

private:
    Value saved_;
    Set set_;
};

// The main window, made under a desktop setting, from which each row's window opens.
template <typename Value>
class WindowUnderSettingTest : public DesktopSetting<Value>, public MainWindowTest {
protected:
    WindowUnderSettingTest(const Value& wanted, Value saved,
                           typename DesktopSetting<Value>::Set set)
        : DesktopSetting<Value>(wanted, std::move(saved), set) {}

    QWidget* OpenWindow(const WindowRow& row) {
        return test::OpenWindow(*form_, row, WriteFile("film.sub", "{24}{48}A\r\n"));
    }
};

}  // namespace trelvo::test
