#include "widgets/twips.h"

#include "formats/number_text.h"

namespace trelvo {

std::int32_t TwipsToPixels(double twips) {
    // Window coordinates are far inside the 32-bit range; saturate rather than fail.
    return RoundToInt32(twips / kTwipsPerPixel).value_or(twips < 0 ? INT32_MIN : INT32_MAX);
}

}  // namespace trelvo
