#pragma once
// Reads a subtitle file into the playback list, in whole seconds.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/read_failure.h"
#include "formats/text_lines.h"
#include "formats/timed_entries.h"
#include "playback/subtitle_list.h"

namespace trelvo {

struct LoadOutcome {
    std::optional<ReadFailureKind> failure;  // none when the whole file was read
    std::int64_t line = 0;  // 1-based line of the failure, 0 when no line is concerned
    bool Ok() const { return !failure; }
};

using LoadProgress = std::function<void()>;
// Often enough for a check of the clock between calls to keep a window repainting every few
// milliseconds, seldom enough to cost nothing beside the reading.
inline constexpr std::size_t kLoadProgressBytes = std::size_t{64} * 1024;

// The whole second in which a frame lies: floor(ReadNumber(frameText) / rate), also for
// negative frames. nullopt when the rate is 0 or the floor leaves the 32-bit signed range.
std::optional<std::int32_t> FRate(std::string_view frameText, double rate);

// Every "|" becomes CR LF, except a "|" that is the last character, which is dropped.
// nullopt when a bar stands at position 32,767 or later.
std::optional<std::string> BarsToBreaks(std::string_view text);

// Replaces subtitles with the file named by fileBoxText (trimmed of spaces), frames converted
// to seconds at the rate read from frameRateText. On failure, subtitles holds the entries read
// before the failing line plus that line's entry as far as it was filled.
// progress, when given, is called after every kLoadProgressBytes read, so that a window can keep
// repainting through a long load.
// A file timed in milliseconds (SubRip, WebVTT, SubStation Alpha: OpenSubtitleFile tells)
// ignores the rate: each entry starts and ends at the whole seconds in which its times lie, its
// text lines are joined by CR LF and its styling is dropped (the format row's plainText). A
// malformed entry fails at its line, keeping the entries before it. Such entries keep their
// times in milliseconds too (for the exact way); MicroDVD ones only with
// FrameTimes::Milliseconds: floor(frame / rate x 1000).
// Texts are stored in UTF-8, decoded from encoding (as FileEncoding names it; "" works it out
// with no choice of the user's).
enum class FrameTimes { WholeSeconds, Milliseconds };
LoadOutcome LoadSubtitles(std::string_view fileBoxText, std::string_view frameRateText,
                          SubtitleList& subtitles, const LoadProgress& progress = {},
                          FrameTimes frameTimes = FrameTimes::WholeSeconds,
                          std::string_view encoding = {});

// The reading behind LoadSubtitles, one entry at a time, for a list played as it is read.
class SubtitleFileReader {
public:
    // Opens path (trimmed already); texts decoded from encoding, as FileEncoding names it.
    SubtitleFileReader(const std::string& path, std::string_view frameRateText,
                       std::string encoding, FrameTimes frameTimes);
    ~SubtitleFileReader();
    SubtitleFileReader(const SubtitleFileReader&) = delete;
    SubtitleFileReader& operator=(const SubtitleFileReader&) = delete;

    // Adds the next entry to subtitles; false at the end of the file or at a failure, which
    // Outcome() names (a failing MicroDVD line's entry is added as far as it was filled).
    bool ReadInto(SubtitleList& subtitles);
    const LoadOutcome& Outcome() const { return outcome_; }
    // About how many bytes of the file the last entry took.
    std::size_t LastBytes() const { return lastBytes_; }

private:
    bool ReadTimed(SubtitleList& subtitles);
    bool ReadMicroDvd(SubtitleList& subtitles);
    bool Stop(LoadOutcome outcome);

    std::string encoding_;
    FrameTimes frameTimes_;
    double rate_ = 0;
    std::string (*plainText_)(std::string_view) = nullptr;  // the format's, for timed entries
    std::unique_ptr<TimedEntryReader> timed_;
    std::optional<TextLineReader> lines_;
    std::string line_;
    std::int64_t lineNumber_ = 0;
    LoadOutcome outcome_;
    bool done_ = false;
    std::size_t lastBytes_ = 0;
};

}  // namespace trelvo
