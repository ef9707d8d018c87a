// Trelvo: the subtitle player. Creates the shared state and the main window; the program ends
// when the main window closes.

#include <QApplication>
#include <QDir>
#include <QFile>

#include "player/app_state.h"
#include "player/main_window.h"
#include "widgets/failure_message.h"
#include "widgets/window_context.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    trelvo::AppState state;
    // Settings and language files live beside the executable.
    const std::string programFolder =
        QFile::encodeName(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()))
            .toStdString();
    trelvo::WindowContext context{state, programFolder, &trelvo::ShowFailureMessageBox};
    trelvo::Form1 mainWindow(context, state);
    mainWindow.Form_Load();
    return app.exec();
}
