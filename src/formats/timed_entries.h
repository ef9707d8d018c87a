#pragma once
// The entries of the formats that time in milliseconds (SubRip, WebVTT, SubStation Alpha), as
// one reader interface, so that the player and the converter read them all alike.

#include <cstdint>
#include <optional>
#include <string>

#include "formats/read_failure.h"

namespace trelvo {

struct TimedEntry {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    std::string text;       // lines joined by CR LF, as the format's reader gives them
    std::int64_t line = 0;  // 1-based line of the entry's timing
    bool operator==(const TimedEntry&) const = default;
};

class TimedEntryReader {
public:
    virtual ~TimedEntryReader() = default;
    // The next entry; false at the end of the file or at a failure (Failure() tells).
    virtual bool Next(TimedEntry& entry) = 0;
    virtual std::optional<ReadFailure> Failure() const = 0;
    // Whether the file began with a UTF-8 byte-order mark (known once an entry was asked for).
    virtual bool HasByteOrderMark() const = 0;
};

}  // namespace trelvo
