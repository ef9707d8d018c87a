// Trelvo: the subtitle player. Creates the shared state and the main window; the program ends
// when the main window closes. `trelvo FILE` starts with FILE in the file box.

#include <QApplication>
#include <QSettings>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_platform.h"
#include "platform/executable_folder.h"
#include "platform/user_folder.h"
#include "playback/command_line_file.h"
#include "playback/player_command_line.h"
#include "player/app_state.h"
#include "player/main_window.h"
#include "settings/settings_folder.h"
#include "trelvo_version.h"
#include "widgets/failure_message.h"
#include "widgets/window_context.h"

namespace {

constexpr int kExitNoDisplay = 1;
constexpr int kExitUsage = 2;

std::vector<std::string_view> Arguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

// Help, version and usage errors answer without a window and without a setting written.
std::optional<int> AnswerWithoutWindow(const trelvo::PlayerCommandLine& line) {
    using Action = trelvo::PlayerCommandLine::Action;
    switch (line.action) {
        case Action::Help:
            std::cout << trelvo::PlayerHelpText();
            return 0;
        case Action::Version:
            std::cout << "trelvo " << TRELVO_VERSION << '\n';
            return 0;
        case Action::Usage:
            std::cerr << "trelvo: " << line.error << '\n' << trelvo::PlayerUsageLine();
            return kExitUsage;
        case Action::Run:
            break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> given = Arguments(argc, argv);
    // What looks like an unknown option here may be one of Qt's: usage errors wait for Qt.
    if (const trelvo::PlayerCommandLine first = trelvo::ParsePlayerCommandLine(given);
        first.action != trelvo::PlayerCommandLine::Action::Usage)
        if (const std::optional<int> status = AnswerWithoutWindow(first))
            return *status;
    if (!trelvo::PrepareDisplayPlatform(std::cerr))
        return kExitNoDisplay;
    // Qt sees only the arguments before "--", so a file named like one of its options after it
    // stays a file name; Qt takes its own options out of that part.
    const auto dashes = std::find(argv + 1, argv + argc, std::string_view("--"));
    std::vector<char*> afterOptions(dashes, argv + argc);
    int qtArgc = static_cast<int>(dashes - argv);
    QApplication app(qtArgc, argv);
    // Qt's file dialog keeps its history and last folder in Qt's own user settings; the program
    // writes nothing but its settings files and the tools' outputs, so those go to a folder that
    // cannot exist. (Windows keeps them in the registry, which this does not reach.)
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    std::vector<std::string_view> left = Arguments(qtArgc, argv);
    left.insert(left.end(), afterOptions.begin(), afterOptions.end());
    const trelvo::PlayerCommandLine line = trelvo::ParsePlayerCommandLine(left);
    if (const std::optional<int> status = AnswerWithoutWindow(line))
        return *status;
    trelvo::AppState state;
    // Language files live beside the executable; the settings too, unless that folder is an
    // installed copy's or cannot be written.
    const std::string programFolder = trelvo::ExecutableFolder();
    const std::optional<std::string> userFolder =
        trelvo::ChooseUserFolder(programFolder, trelvo::PlatformUserFolder());
    if (!userFolder)
        std::cerr << "trelvo: no folder for the settings (neither HOME nor XDG_CONFIG_HOME is "
                     "set); using the defaults, nothing will be saved\n";
    // The file named on the command line is checked before any window shows, so a terminal
    // user reads why it cannot be opened by the time the window is there.
    std::optional<std::string> file;
    if (line.file) {
        std::string error;
        file = trelvo::ReadablePlainFile(*line.file, error);
        if (!file)
            std::cerr << "trelvo: " << error << '\n';
    }
    trelvo::WindowContext context{state, programFolder, &trelvo::ShowFailureMessageBox,
                                  userFolder.value_or(""), !userFolder};
    trelvo::Form1 mainWindow(context, state);
    mainWindow.Form_Load();
    if (file)
        mainWindow.OpenFile(*file);
    return app.exec();
}
