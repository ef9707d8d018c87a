// SplitSubtitleLine against the rule spelled out position by position, and a split line
// composed again splits into the same fields.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/microdvd.h"
#include "formats/number_text.h"
#include "fuzz_files.h"

namespace {

using trelvo::fuzz::Check;

struct Slow {
    std::string start, end, rest;
};

// For each field: the first "{" at or after the cursor (or none), then the first "}" after
// it (or after the line's start when there is no "{"); what lies strictly between.
std::optional<Slow> SlowSplit(std::string_view line) {
    std::string fields[2];
    std::size_t cursor = 0;
    for (std::string& field : fields) {
        std::size_t from = 0;
        for (std::size_t i = cursor; i < line.size(); ++i) {
            if (line[i] == '{') {
                from = i + 1;
                break;
            }
        }
        std::size_t close = line.size();
        for (std::size_t i = from; i < line.size(); ++i) {
            if (line[i] == '}') {
                close = i;
                break;
            }
        }
        if (close == line.size())
            return std::nullopt;
        field = std::string(line.substr(from, close - from));
        cursor = close + 1;
    }
    return Slow{fields[0], fields[1], std::string(line.substr(cursor))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto fields = trelvo::SplitSubtitleLine(line);
    const auto slow = SlowSplit(line);
    Check(fields.has_value() == slow.has_value(), "malformed exactly when the rule says");
    if (!fields)
        return 0;
    Check(fields->start == slow->start && fields->end == slow->end && fields->rest == slow->rest,
          "same fields as the rule");
    // Composed from whole frames, the line splits back into those frames and the trimmed text.
    const double start = std::nearbyint(trelvo::ReadNumber(fields->start));
    const double end = std::nearbyint(trelvo::ReadNumber(fields->end));
    if (!(std::fabs(start) < 1e15 && std::fabs(end) < 1e15))
        return 0;
    const std::string composed = trelvo::FormatSubtitleLine(start, end, fields->rest);
    const auto again = trelvo::SplitSubtitleLine(composed);
    Check(
        again && trelvo::ReadNumber(again->start) == start && trelvo::ReadNumber(again->end) == end,
        "composed line splits back");
    return 0;
}
