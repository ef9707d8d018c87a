#pragma once
// A started main window on a temporary program folder, with scripted keys and a recorder in
// place of the failure message.

#include <memory>

#include "player/main_window.h"
#include "scripted_key_state.h"
#include "window_fixture.h"

namespace trelvo::test {

class MainWindowTest : public ProgramFolderUiTest {
protected:
    MainWindowTest() {
        auto keys = std::make_unique<ScriptedKeyState>();
        keys_ = keys.get();
        form_ = std::make_unique<Form1>(context_, state_, std::move(keys));
        form_->Form_Load();
    }

    ScriptedKeyState* keys_ = nullptr;
    std::unique_ptr<Form1> form_;
};

}  // namespace trelvo::test
