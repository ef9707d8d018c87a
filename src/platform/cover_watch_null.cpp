// Nothing to watch: Windows keeps topmost windows above full-screen ones by itself, and a window
// system the build does not know has no such events; T still brings the bar back.

#include "platform/cover_watch.h"

namespace trelvo {

std::unique_ptr<CoverWatch> RaiseWhenCovered(QWidget*) { return std::make_unique<CoverWatch>(); }

}  // namespace trelvo
