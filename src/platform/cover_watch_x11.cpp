// X11: VisibilityNotify tells a window when another one covers it. Qt does not ask for these
// events, so the watch adds them to the window's event mask on Qt's own connection (the events
// then arrive through Qt's dispatch, which wakes a waiting event loop) and reads them with a
// native event filter.

#include "platform/cover_watch.h"
#include "platform/qt_display_x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace trelvo {
namespace {

constexpr int kMinMsBetweenRaises = 250;

class X11CoverWatch : public CoverWatch, public QAbstractNativeEventFilter {
public:
    X11CoverWatch(Display* display, QWidget* window)
        : display_(display), window_(window), xid_(window->windowHandle()->winId()) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, xid_, &attributes)) {
            XSelectInput(display_, xid_, attributes.your_event_mask | VisibilityChangeMask);
            XFlush(display_);
        }
        delayedRaise_.setSingleShot(true);
        QObject::connect(&delayedRaise_, &QTimer::timeout, [this] { Raise(); });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11CoverWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (visibility->window == xid_ && visibility->state != XCB_VISIBILITY_UNOBSCURED)
            RaiseSoon();
        return false;  // Qt may want the event too
    }

private:
    void RaiseSoon() {
        if (delayedRaise_.isActive())
            return;
        const qint64 sinceLast =
            sinceRaise_.isValid() ? sinceRaise_.elapsed() : kMinMsBetweenRaises;
        if (sinceLast >= kMinMsBetweenRaises)
            Raise();
        else
            delayedRaise_.start(static_cast<int>(kMinMsBetweenRaises - sinceLast));
    }

    void Raise() {
        if (window_.isNull() || !window_->isVisible())
            return;
        sinceRaise_.start();
        XRaiseWindow(display_, xid_);
        XFlush(display_);
    }

    Display* display_;
    QPointer<QWidget> window_;
    Window xid_;
    QElapsedTimer sinceRaise_;
    QTimer delayedRaise_;
};

}  // namespace

std::unique_ptr<CoverWatch> RaiseWhenCovered(QWidget* window) {
    Display* display = QtX11Display();
    if (display == nullptr || window == nullptr || window->windowHandle() == nullptr)
        return std::make_unique<CoverWatch>();
    return std::make_unique<X11CoverWatch>(display, window);
}

}  // namespace trelvo
