/*
 * Builds, once per list, an index of entries sorted by start, with a max segment tree over their
 * ends, and answers At from it. At binary-searches how many entries have started. Collect then
 * walks the tree and skips any subtree whose latest end is not after the position or that lies
 * beyond the started prefix.
 */
#include "playback/exact_timeline.h"

#include <algorithm>
#include <numeric>

namespace trelvo {

ExactTimeline::ExactTimeline(const SubtitleList& list) {
    const std::size_t count = list.size();
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), std::uint32_t{0});
    // A stable sort keeps list order among equal starts, as Moment promises.
    std::stable_sort(order_.begin(), order_.end(), [&list](std::uint32_t a, std::uint32_t b) {
        return list.StartMsOf(a) < list.StartMsOf(b);
    });
    starts_.reserve(count);
    ends_.reserve(count);
    for (const std::uint32_t index : order_) {
        const std::int64_t start = list.StartMsOf(index);
        const std::int64_t end = list.EndMsOf(index);
        starts_.push_back(start);
        // An entry from 5000 to 5000 (or ending earlier) is given an end of 6000.
        ends_.push_back(end > start ? end : start + kShortestShowMs);
        lastEndMs_ = std::max(lastEndMs_, ends_.back());
    }
    // leaves_ doubles up to a power of two at or above count, so 5 entries get 8 leaves. The spare
    // leaves keep the int64 minimum and are never collected.
    while (leaves_ < count)
        leaves_ *= 2;
    maxEnd_.assign(2 * leaves_, std::numeric_limits<std::int64_t>::min());
    std::copy(ends_.begin(), ends_.end(), maxEnd_.begin() + static_cast<std::ptrdiff_t>(leaves_));
    // The internal nodes are filled bottom-up, each from its two children, with node 1 as the
    // root.
    for (std::size_t node = leaves_ - 1; node >= 1; --node)
        maxEnd_[node] = std::max(maxEnd_[2 * node], maxEnd_[2 * node + 1]);
}

ExactTimeline::Moment ExactTimeline::At(double positionMs) const {
    Moment moment;
    // Entries that have started are the first `started` in start order.
    const auto firstLater = std::upper_bound(
        starts_.begin(), starts_.end(), positionMs,
        [](double position, std::int64_t start) { return position < static_cast<double>(start); });
    const auto started = static_cast<std::size_t>(firstLater - starts_.begin());
    if (firstLater != starts_.end())
        moment.nextChangeMs = static_cast<double>(*firstLater);
    if (started > 0)
        Collect(1, 0, leaves_, started, positionMs, moment);
    return moment;
}

void ExactTimeline::Collect(std::size_t node, std::size_t lo, std::size_t hi, std::size_t limit,
                            double positionMs, Moment& moment) const {
    // Nothing below ends after the position, or nothing below has started.
    if (lo >= limit || static_cast<double>(maxEnd_[node]) <= positionMs)
        return;
    if (hi - lo == 1) {
        moment.entries.push_back(order_[lo]);
        // The next change is the earlier of the next start and the earliest end on the bar. At
        // 1500, with [1000, 3000) shown and the next start at 2000, it is 2000.
        moment.nextChangeMs = std::min(moment.nextChangeMs, static_cast<double>(ends_[lo]));
        return;
    }
    const std::size_t mid = lo + (hi - lo) / 2;
    // The left half is visited first, so entries come out in sorted start order.
    Collect(2 * node, lo, mid, limit, positionMs, moment);
    Collect(2 * node + 1, mid, hi, limit, positionMs, moment);
}

}  // namespace trelvo
