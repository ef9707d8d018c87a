#pragma once
// A program folder of its own (a temporary folder), the shared state and the context that
// windows are handed, and readers for what a control shows.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "lang/window_texts.h"
#include "player/app_state.h"
#include "temp_folder.h"
#include "widgets/window_context.h"

namespace trelvo::test {

class ProgramFolderUiTest : public ::testing::Test {
protected:
    ProgramFolderUiTest();
    // Windows closed by a test are deleted before its folder and state go.
    void TearDown() override;

    // Writes bytes, unchanged, to name in the program folder; returns the full path.
    std::string WriteFile(std::string_view name, std::string_view bytes) const {
        return folder_.Write(name, bytes);
    }
    std::string ReadFile(std::string_view name) const { return folder_.Read(name); }
    std::string FilePath(std::string_view name) const { return folder_.File(name); }

    TempFolder folder_;
    AppState state_;
    WindowContext context_;
    int failureMessages_ = 0;
    std::string failureCause_;  // of the last failure message
};

// The caption (label or button text) or tool tip that ApplyLanguage sets on control; a null
// QString when window has no such control.
QString ShownText(const QWidget& window, std::string_view control, TextProperty property);

// Runs the deferred deletions of closed windows.
void ProcessDeferredDeletes();

}  // namespace trelvo::test
