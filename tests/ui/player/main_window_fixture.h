#pragma once
// A started main window on a temporary program folder, with scripted keys and a recorder in
// place of the failure message.

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <string>

#include "player/app_state.h"
#include "player/main_window.h"
#include "scripted_key_state.h"
#include "widgets/window_context.h"

namespace trelvo::testing {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
        : context_{state_, folder_.path().toStdString(),
                   [this](QWidget*, const std::string& cause) {
                       ++failureMessages_;
                       failureCause_ = cause;
                   }} {
        auto keys = std::make_unique<ScriptedKeyState>();
        keys_ = keys.get();
        form_ = std::make_unique<Form1>(context_, state_, std::move(keys));
        form_->Form_Load();
    }

    // A subtitle file in the program folder; returns its full path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        const std::string path = folder_.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    QTemporaryDir folder_;
    AppState state_;
    int failureMessages_ = 0;
    std::string failureCause_;  // of the last failure message
    WindowContext context_;
    ScriptedKeyState* keys_ = nullptr;
    std::unique_ptr<Form1> form_;
};

}  // namespace trelvo::testing
