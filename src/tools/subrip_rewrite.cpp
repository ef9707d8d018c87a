#include "tools/subrip_rewrite.h"

namespace trelvo {

std::optional<ToolFailure> SubRipReadFailure(const SubRipReader& input,
                                             const std::string& inputPath) {
    switch (input.Problem()) {
        case SubRipProblem::None:
            return std::nullopt;
        case SubRipProblem::MissingNumber:
            return ToolFailure{ToolFailureKind::MissingEntryNumber, inputPath, input.ProblemLine()};
        case SubRipProblem::MalformedTimeLine:
            return ToolFailure{ToolFailureKind::MalformedTimeLine, inputPath, input.ProblemLine()};
        case SubRipProblem::LineTooLong:
            return ToolFailure{ToolFailureKind::LineTooLong, inputPath, input.ProblemLine()};
        case SubRipProblem::EntryTooLong:
            return ToolFailure{ToolFailureKind::EntryTooLong, inputPath, input.ProblemLine()};
        case SubRipProblem::ReadError:
            break;
    }
    return ToolFailure{ToolFailureKind::ReadError, inputPath, input.ProblemLine()};
}

}  // namespace trelvo
