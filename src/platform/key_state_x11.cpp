// X11: XInput2 raw key events on the root window tell every press and release (raw events
// are only observed, so the focused program still gets its keys); one XQueryKeymap at the start
// tells what was already down. The events are read on a connection of our own: its queue fills
// whether or not Qt is dispatching, its event selection cannot disturb Qt's, and a socket
// notifier on it runs the key-down handler as soon as a watched key goes down. Nothing is
// polled, and a test makes no round trip to the server: it reads what the socket holds. The
// keys' codes are read again when the keyboard's mapping changes.

#include "platform/key_state.h"
#include "platform/qt_display_x11.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "platform/virtual_keys.h"

namespace trelvo {
namespace {

constexpr int kKeycodeCount = 256;

// The keys a test knows, with the symbol that finds each key. The keypad keys go by their
// physical key: its keycode is the same with NumLock on or off.
constexpr std::pair<int, KeySym> kKnownKeys[] = {{kVkX, XK_x},          {kVkT, XK_t},
                                                 {kVkNumpad6, XK_KP_6}, {kVkNumpad4, XK_KP_4},
                                                 {kVkNumpad9, XK_KP_9}, {kVkNumpad7, XK_KP_7}};

// Held with one of these, a key is a shortcut for the focused program.
constexpr KeySym kChordModifiers[] = {XK_Control_L, XK_Control_R, XK_Alt_L,  XK_Alt_R,
                                      XK_Super_L,   XK_Super_R,   XK_Meta_L, XK_Meta_R};

class X11KeyState : public KeyState {
public:
    X11KeyState(Display* display, int xiOpcode) : display_(display), xiOpcode_(xiOpcode) {
        ReadKeycodes();
        // Keys held since before the events were selected have no press event to come.
        char keys[32];
        XQueryKeymap(display_, keys);
        for (std::size_t code = 0; code < kKeycodeCount; ++code)
            down_[code] = (static_cast<unsigned char>(keys[code / 8]) >> (code % 8)) & 1U;
        notifier_ =
            std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
            for (int key : ReadEvents())
                RaiseKeyDown(key);
        });
    }

    ~X11KeyState() override {
        notifier_.reset();
        XCloseDisplay(display_);
    }

    bool KeyPressed(int virtualKey) override {
        const KeyCode code = KeyCodeOf(virtualKey);
        if (code == 0)
            return false;
        // Only what has already reached the socket: a round trip per test would make every
        // pass of the playback loop wait for the server, and a slow pass merges quick taps.
        RaiseFromLoop(ReadEvents());
        const bool downNow = down_[code] && !chorded_[code];
        const bool pressed = downNow || latched_[code];
        const bool letGo = released_[code];
        latched_[code] = false;
        released_[code] = false;
        // A press already let go has no event left to wake the loop, yet a seek key must test
        // up once before its next press counts: one more pass is asked for.
        if (pressed && (letGo || !downNow))
            WakeLoopOnce();
        return pressed;
    }

private:
    // Asks the server, so only at the start and when the keyboard's mapping changes (another
    // layout, a virtual keyboard): the keys are found by their symbols again.
    void ReadKeycodes() {
        for (const auto& [key, symbol] : kKnownKeys)
            keycodes_[key] = XKeysymToKeycode(display_, symbol);
        modifierCodes_.clear();
        for (const KeySym symbol : kChordModifiers)
            if (const KeyCode code = XKeysymToKeycode(display_, symbol); code != 0)
                modifierCodes_.push_back(code);
    }

    KeyCode KeyCodeOf(int virtualKey) const {
        const auto found = keycodes_.find(virtualKey);
        return found == keycodes_.end() ? 0 : found->second;
    }

    bool ChordHeld() const {
        return std::ranges::any_of(modifierCodes_, [this](KeyCode code) { return down_[code]; });
    }

    // Reads what the socket holds; returns the watched keys that went down.
    std::vector<int> ReadEvents() {
        std::vector<int> wentDown;
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MappingNotify) {  // sent to every client, unasked
                XRefreshKeyboardMapping(&event.xmapping);
                if (event.xmapping.request != MappingPointer)
                    ReadKeycodes();
                continue;
            }
            XGenericEventCookie* cookie = &event.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != xiOpcode_)
                continue;
            if (!XGetEventData(display_, cookie))
                continue;
            const int detail = static_cast<const XIRawEvent*>(cookie->data)->detail;
            if (detail > 0 && detail < kKeycodeCount) {
                const auto code = static_cast<std::size_t>(detail);
                if (cookie->evtype == XI_RawKeyPress) {
                    down_[code] = true;
                    chorded_[code] = ChordHeld();
                    if (!chorded_[code]) {
                        latched_[code] = true;
                        for (const auto& [key, withinMs] : WatchedKeys())
                            if (KeyCodeOf(key) == detail)
                                wentDown.push_back(key);
                    }
                } else if (cookie->evtype == XI_RawKeyRelease) {
                    down_[code] = false;
                    chorded_[code] = false;
                    released_[code] = true;
                }
            }
            XFreeEventData(display_, cookie);
        }
        // Handlers may test keys or change what is watched, so they run once the queue is read.
        return wentDown;
    }

    // A press read by a test has emptied the socket, so the notifier will not tell of it: the
    // handler runs from the loop all the same, and its event ends the loop's wait, unless a
    // test has taken the press meanwhile. Without this, a tap read while testing another key
    // waits for the next wake and merges with the tap after it.
    void RaiseFromLoop(std::vector<int> wentDown) {
        if (wentDown.empty())
            return;
        QMetaObject::invokeMethod(
            notifier_.get(),
            [this, keys = std::move(wentDown)] {
                for (int key : keys)
                    if (latched_[KeyCodeOf(key)] && Watched(key))
                        RaiseKeyDown(key);
            },
            Qt::QueuedConnection);
    }

    void WakeLoopOnce() {
        if (wakePending_)
            return;
        wakePending_ = true;
        QMetaObject::invokeMethod(
            notifier_.get(), [this] { wakePending_ = false; }, Qt::QueuedConnection);
    }

    Display* display_;
    int xiOpcode_;
    std::map<int, KeyCode> keycodes_;             // of the known keys
    std::array<bool, kKeycodeCount> down_{};      // down now, as the events tell
    std::array<bool, kKeycodeCount> latched_{};   // went down since the key's last test
    std::array<bool, kKeycodeCount> released_{};  // went up since the key's last test
    std::array<bool, kKeycodeCount> chorded_{};   // went down while a modifier was held
    std::vector<KeyCode> modifierCodes_;
    bool wakePending_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Our own connection to the display Qt uses, selecting raw key events of every master
// keyboard; nullptr when the server lacks XInput 2.2.
std::unique_ptr<KeyState> OpenRawKeyConnection(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (display == nullptr)
        return nullptr;
    int opcode = 0, firstEvent = 0, firstError = 0;
    int major = 2, minor = 2;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        XIQueryVersion(display, &major, &minor) != Success) {
        XCloseDisplay(display);
        return nullptr;
    }
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_RawKeyPress);
    // Releases keep the down state, and wake the loop so that a held seek key is seen up
    // before its next press.
    XISetMask(bits.data(), XI_RawKeyRelease);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(bits.size()), bits.data()};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
    return std::make_unique<X11KeyState>(display, opcode);
}

}  // namespace

std::unique_ptr<KeyState> MakeSystemKeyState() {
    // A connection of its own, to the display Qt's windows are on.
    Display* qtDisplay = QtX11Display();
    if (qtDisplay == nullptr)
        return std::make_unique<NoKeyState>();
    auto keys = OpenRawKeyConnection(DisplayString(qtDisplay));
    if (!keys)
        return std::make_unique<NoKeyState>();
    return keys;
}

}  // namespace trelvo
