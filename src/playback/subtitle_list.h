#pragma once
// The list the player plays, kept compact: 16 bytes per entry beside its text, the texts end to
// end, all in fixed blocks that never move, so a file of short lines loads into less than twice
// its size and growing the list never copies it. Entries read with millisecond times (SubRip,
// or MicroDVD for the exact way) keep them in 16 more bytes each.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "formats/microdvd.h"

namespace trelvo {

// Items in blocks of kBlock, allocated as the array grows and never moved.
template <typename T, std::size_t kBlock>
class BlockArray {
public:
    std::size_t size() const { return size_; }
    void push_back(const T& item) {
        if (size_ % kBlock == 0)
            blocks_.push_back(std::make_unique_for_overwrite<T[]>(kBlock));
        blocks_.back()[size_ % kBlock] = item;
        ++size_;
    }
    const T& operator[](std::size_t index) const { return blocks_[index / kBlock][index % kBlock]; }
    void clear() {
        std::vector<std::unique_ptr<T[]>>().swap(blocks_);
        size_ = 0;
    }
    // Frees the blocks that hold only items before index; those items are not read again.
    void ReleaseBefore(std::size_t index) {
        for (std::size_t block = std::min(index, size_) / kBlock; block-- > 0 && blocks_[block];)
            blocks_[block].reset();
    }

private:
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

class SubtitleList {
public:
    SubtitleList() = default;
    SubtitleList(std::initializer_list<SubtitleEntry> entries);
    explicit SubtitleList(const std::vector<SubtitleEntry>& entries);

    void clear();
    bool empty() const { return slots_.size() == 0; }
    std::size_t size() const { return slots_.size(); }

    // The start and end are whole seconds in the 32-bit range, as the loader gives them.
    void push_back(const SubtitleEntry& entry);
    // The same, with the entry's times in milliseconds kept for the exact way. A list is timed
    // in milliseconds when all its entries came this way.
    void push_back(const SubtitleEntry& entry, std::int64_t startMs, std::int64_t endMs);
    bool HasMilliseconds() const { return !empty() && times_.size() == slots_.size(); }
    // Frees the memory of the entries before index, which are not read again; the others keep
    // their indices and more can be added. A list played as it is read stays this small.
    void ReleaseBefore(std::size_t index);
    // A copy of entry index, text included.
    SubtitleEntry operator[](std::size_t index) const;
    // Entry index's start, without copying its text.
    double StartOf(std::size_t index) const { return slots_[index].start; }
    // Entry index's times in milliseconds: as read when kept, else its whole seconds.
    std::int64_t StartMsOf(std::size_t index) const;
    std::int64_t EndMsOf(std::size_t index) const;

private:
    struct Slot {
        std::int32_t start;
        std::int32_t end;
        std::uint64_t textEnd;  // the text runs from the previous entry's textEnd to here
    };
    BlockArray<Slot, 4096> slots_;
    BlockArray<char, 65536> texts_;
    struct TimesMs {
        std::int64_t start;
        std::int64_t end;
    };
    BlockArray<TimesMs, 4096> times_;
    std::size_t released_ = 0;  // the entries before it are gone
};

}  // namespace trelvo
