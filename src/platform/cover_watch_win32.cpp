// Win32: the system keeps topmost windows above full-screen ones, so there is nothing to watch.

#include "platform/cover_watch.h"

namespace trelvo {

std::unique_ptr<CoverWatch> RaiseWhenCovered(QWidget*) { return std::make_unique<CoverWatch>(); }

}  // namespace trelvo
