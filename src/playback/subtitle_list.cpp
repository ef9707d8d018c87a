/*
 * Keeps subtitle entries in three block arrays: one slot per entry with its whole-second times and
 * the end offset of its text, every text's characters end to end, and millisecond times when the
 * loader gave them. Reading an entry rebuilds its text from the previous slot's end offset and its
 * own. Releasing frees the blocks behind the playback position while indices stay unchanged.
 */
#include "playback/subtitle_list.h"

namespace trelvo {

SubtitleList::SubtitleList(std::initializer_list<SubtitleEntry> entries) {
    for (const SubtitleEntry& entry : entries)
        push_back(entry);
}

SubtitleList::SubtitleList(const std::vector<SubtitleEntry>& entries) {
    for (const SubtitleEntry& entry : entries)
        push_back(entry);
}

void SubtitleList::clear() {
    released_ = 0;
    slots_.clear();
    texts_.clear();
    times_.clear();
}

void SubtitleList::push_back(const SubtitleEntry& entry, std::int64_t startMs, std::int64_t endMs) {
    push_back(entry);
    times_.push_back({startMs, endMs});
}

std::int64_t SubtitleList::StartMsOf(std::size_t index) const {
    // Times that were not kept in milliseconds are whole seconds widened to 64 bits before
    // scaling, so a start of 5 gives 5000 and a large 32-bit second cannot overflow.
    return index < times_.size() ? times_[index].start : std::int64_t{slots_[index].start} * 1000;
}

std::int64_t SubtitleList::EndMsOf(std::size_t index) const {
    return index < times_.size() ? times_[index].end : std::int64_t{slots_[index].end} * 1000;
}

void SubtitleList::push_back(const SubtitleEntry& entry) {
    for (const char c : entry.text)
        texts_.push_back(c);
    // textEnd is read after the text is appended, so texts "ab" then "cde" give ends 2 and 5.
    slots_.push_back({static_cast<std::int32_t>(entry.start), static_cast<std::int32_t>(entry.end),
                      texts_.size()});
}

void SubtitleList::ReleaseBefore(std::size_t index) {
    // Releasing to the same or an earlier index again does nothing; an index past the end is
    // ignored.
    if (index <= released_ || index > slots_.size())
        return;
    released_ = index;
    // Entry index's text begins where the entry before it ends: that slot stays.
    texts_.ReleaseBefore(slots_[index - 1].textEnd);
    // Slot index - 1 is kept because operator[] reads its textEnd as the start of entry index's
    // text.
    slots_.ReleaseBefore(index - 1);
    times_.ReleaseBefore(index);
}

SubtitleEntry SubtitleList::operator[](std::size_t index) const {
    const Slot& slot = slots_[index];
    SubtitleEntry entry{static_cast<double>(slot.start), static_cast<double>(slot.end), {}};
    // Entry 0's text starts at offset 0; with ends 2 and 5, entry 1 reads offsets 2 to 5.
    const std::size_t textBegin = index == 0 ? 0 : slots_[index - 1].textEnd;
    entry.text.reserve(slot.textEnd - textBegin);
    for (std::size_t i = textBegin; i < slot.textEnd; ++i)
        entry.text += texts_[i];
    return entry;
}

}  // namespace trelvo
