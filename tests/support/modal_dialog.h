#pragma once
// Drives a modal dialog that the code under test opens with exec(): action runs on the first
// modal widget of type Dialog, found by a 10 ms poll (a single shot could fire before exec()
// shows the dialog). Keep the returned timer alive until the dialog has been handled.

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace trelvo::test {

template <class Dialog>
std::unique_ptr<QTimer> WhenModalShows(std::function<void(Dialog*)> action) {
    auto timer = std::make_unique<QTimer>();
    QTimer* poll = timer.get();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            action(dialog);
        }
    });
    poll->start();
    return timer;
}

}  // namespace trelvo::test
