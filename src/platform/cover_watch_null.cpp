// No known window system: nothing to watch; T still brings the bar back.

#include "platform/cover_watch.h"

namespace trelvo {

std::unique_ptr<CoverWatch> RaiseWhenCovered(QWidget*) { return std::make_unique<CoverWatch>(); }

}  // namespace trelvo
