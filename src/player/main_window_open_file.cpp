// The main window's file box filled from outside its file dialog: the command line and drops.

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "playback/command_line_file.h"
#include "player/main_window.h"

namespace trelvo {
namespace {

// The dropped file when the drop is exactly one readable plain file on this machine.
std::optional<std::string> DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile())
        return std::nullopt;
    std::string error;
    return ReadablePlainFile(QFile::encodeName(url.toLocalFile()).toStdString(), error);
}

}  // namespace

void Form1::OpenFile(const std::string& path) {
    TxtFileName->setText(
        QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path))));
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Form1::dropEvent(QDropEvent* event) {
    const std::optional<std::string> path = DroppedFile(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    OpenFile(*path);
    event->acceptProposedAction();
}

}  // namespace trelvo
