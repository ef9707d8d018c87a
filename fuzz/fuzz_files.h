#pragma once
// Fuzz inputs as real files: one scratch folder per fuzzing process, removed at its exit; and
// what the fuzz targets share to take inputs apart and read them back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo::fuzz {

// The scratch folder (created on first use, under /dev/shm when there is one).
const std::string& ScratchFolder();
// Writes bytes to name in the scratch folder, replacing it; returns its full path.
std::string WriteScratch(std::string_view name, std::string_view bytes);
// The bytes of name in the scratch folder; empty when it is missing.
std::string ReadScratch(std::string_view name);
// Removes name from the scratch folder if it is there.
void RemoveScratch(std::string_view name);

// Takes fuzz bytes apart: a byte at a time from the front, the rest as text.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}
    // The next byte, 0 once none are left.
    std::uint8_t Byte();
    // The next count bytes (fewer at the end).
    std::string_view Take(std::size_t count);
    // The bytes up to the next separator (or the end), which is consumed.
    std::string_view Until(char separator);
    std::string_view Rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

// Fails the fuzzing run (abort: libFuzzer keeps the input) when a rule does not hold.
void Check(bool holds, const char* rule);

// Lines as the readers count them: CR LF, CR and LF each end one.
inline std::size_t LineCount(std::string_view content) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const bool crBeforeLf =
            content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n';
        if ((content[i] == '\n' || content[i] == '\r') && !crBeforeLf)
            ++lines;
    }
    return lines;
}

// Every item a reader gives through next (Next, ReadLine) until it says there is no more.
template <typename Item, typename Reader>
std::vector<Item> ReadAll(Reader& reader, bool (Reader::*next)(Item&)) {
    std::vector<Item> items;
    Item item;
    while ((reader.*next)(item))
        items.push_back(item);
    return items;
}

}  // namespace trelvo::fuzz
