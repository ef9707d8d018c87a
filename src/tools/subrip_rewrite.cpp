/*
 * Turns the reader's stored failure, if any, into a ToolFailure naming inputPath, else returns
 * nullopt.
 */
#include "tools/subrip_rewrite.h"

namespace trelvo {

std::optional<ToolFailure> SubRipReadFailure(const SubRipReader& input,
                                             const std::string& inputPath) {
    if (!input.Failure())
        return std::nullopt;
    return ReadFailureOf(*input.Failure(), inputPath);
}

}  // namespace trelvo
