#pragma once
// Keeps a window that the window manager does not stack (the subtitle bar over a full-screen
// film) on top by itself: whenever the window system reports it covered, it is raised again,
// at most four times a second, so two programs that both insist on the top cannot make a busy
// loop. Driven by the window system's visibility events: nothing runs while it stays uncovered.
// Where no such events exist the watch does nothing; T still brings the bar back.

#include <memory>

class QWidget;

namespace trelvo {

class CoverWatch {
public:
    virtual ~CoverWatch() = default;
};

// Watches window, which must be shown (it has its native window), until the result is destroyed.
std::unique_ptr<CoverWatch> RaiseWhenCovered(QWidget* window);

}  // namespace trelvo
