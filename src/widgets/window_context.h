#pragma once
// What every window of the program is handed: the state the windows share, the program and
// settings folders, and the program's one failure message (a seam that tests replace).

#include <functional>
#include <string>
#include <vector>

#include "lang/language_table.h"

class QWidget;

namespace trelvo {

struct SharedWindowState {
    LanguageTable Languages = ResetLanguageTable();
    bool DialogOpen = false;  // while true the X hotkey does nothing
};

struct WindowContext {
    SharedWindowState& state;
    std::string programFolder;
    // Shows "Trelvo" under "Archivo Invalido - Invalid File" (question icon, OK) over parent,
    // with cause (file, line and reason in the loaded language, as FailureTexts::Cause makes
    // it; single-byte text; may be empty) under "Trelvo".
    std::function<void(QWidget* parent, const std::string& cause)> showFailureMessage;
    // The user's own folder when the settings live there (ChooseUserFolder), else empty.
    std::string userFolder = {};

    // No folder for the settings: the defaults are used and nothing is written.
    bool settingsInMemory = false;

    // Where "Dat.zop" and "Leng.zop" are read and written; empty when the settings stay in
    // memory.
    const std::string& SettingsFolder() const {
        static const std::string none;
        if (settingsInMemory)
            return none;
        return userFolder.empty() ? programFolder : userFolder;
    }
    // Where language files are looked for: the user's copy of a name wins.
    std::vector<std::string> LanguageFolders() const {
        if (userFolder.empty())
            return {programFolder};
        return {userFolder, programFolder};
    }
};

}  // namespace trelvo
