// Clock texts: whatever is typed reads as a whole number of seconds in the 32-bit range or is
// refused, and the stop time text of any such value reads back as that value.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "formats/clock_text.h"
#include "fuzz_files.h"

using trelvo::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto seconds = trelvo::ParseClockText(text);
    if (!seconds)
        return 0;
    Check(*seconds == std::floor(*seconds), "whole seconds");
    Check(*seconds >= -2147483648.0 && *seconds <= 2147483647.0, "32-bit range");
    const auto again = trelvo::ParseClockText(trelvo::StopTimeText(*seconds));
    Check(again && *again == *seconds, "StopTimeText reads back");
    return 0;
}
