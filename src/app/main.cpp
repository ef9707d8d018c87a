// Trelvo: the subtitle player. Creates the shared state and the main window; the program ends
// when the main window closes. `trelvo FILE` starts with FILE in the file box.

#include <QApplication>
#include <QSettings>
#include <iostream>
#include <optional>
#include <string>

#include "platform/display_platform.h"
#include "platform/executable_folder.h"
#include "platform/user_folder.h"
#include "player/app_state.h"
#include "player/command_line_file.h"
#include "player/main_window.h"
#include "settings/settings_folder.h"
#include "widgets/failure_message.h"
#include "widgets/window_context.h"

int main(int argc, char** argv) {
    trelvo::PreferX11DisplayPlatform();
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    // Qt's file dialog keeps its history and last folder in Qt's own user settings; the program
    // writes nothing but its settings files and the tools' outputs, so those go to a folder that
    // cannot exist. (Windows keeps them in the registry, which this does not reach.)
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    trelvo::AppState state;
    // Language files live beside the executable; the settings too, unless that folder is an
    // installed copy's or cannot be written.
    const std::string programFolder = trelvo::ExecutableFolder();
    const std::optional<std::string> userFolder =
        trelvo::ChooseUserFolder(programFolder, trelvo::PlatformUserFolder());
    if (!userFolder)
        std::cerr << "trelvo: no folder for the settings (neither HOME nor XDG_CONFIG_HOME is "
                     "set); using the defaults, nothing will be saved\n";
    trelvo::WindowContext context{state, programFolder, &trelvo::ShowFailureMessageBox,
                                  userFolder.value_or(""), !userFolder};
    trelvo::Form1 mainWindow(context, state);
    mainWindow.Form_Load();
    if (argc > 1) {
        std::string error;
        const std::optional<std::string> file =
            argc == 2 ? trelvo::ReadablePlainFile(argv[1], error) : std::nullopt;
        if (file)
            mainWindow.OpenFile(*file);
        else
            std::cerr << "trelvo: " << (argc == 2 ? error : "usage: trelvo [FILE]") << '\n';
    }
    return app.exec();
}
