#pragma once
// The exact way's index over a list: which entries are on the bar at a position given in
// milliseconds, and when that next changes, without a scan of the list. Holds about 40 bytes per
// entry; built once per playback.

#include <cstdint>
#include <limits>
#include <vector>

#include "playback/subtitle_list.h"

namespace trelvo {

// An entry whose end is not after its start is shown for this long.
inline constexpr std::int64_t kShortestShowMs = 1000;

class ExactTimeline {
public:
    explicit ExactTimeline(const SubtitleList& list);

    struct Moment {
        // The entries on the bar (start <= position < end), by list index, in start order
        // (list order among equal starts).
        std::vector<std::uint32_t> entries;
        // The next position after this one at which the entries change; infinity when none.
        double nextChangeMs = std::numeric_limits<double>::infinity();
    };
    Moment At(double positionMs) const;

    // The end of the entry that ends last: from there on the bar stays empty.
    std::int64_t LastEndMs() const { return lastEndMs_; }

private:
    // Appends the entries among sorted positions [0, limit) of subtree node (covering [lo, hi))
    // whose end lies after positionMs.
    void Collect(std::size_t node, std::size_t lo, std::size_t hi, std::size_t limit,
                 double positionMs, Moment& moment) const;

    std::vector<std::uint32_t> order_;  // list indexes sorted by start
    std::vector<std::int64_t> starts_;  // in that order
    std::vector<std::int64_t> ends_;    // in that order, the one-second rule applied
    std::vector<std::int64_t> maxEnd_;  // a segment tree over ends_: the latest end below a node
    std::size_t leaves_ = 1;
    std::int64_t lastEndMs_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace trelvo
