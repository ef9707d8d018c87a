// The playback loader on any file: it loads whole seconds; a MicroDVD file gives one entry per
// line or fails at a line that exists, with "|" turned into line breaks.
#include <cmath>
#include <cstdint>
#include <string>

#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "fuzz_files.h"
#include "playback/script_loader.h"
#include "reference_lines.h"

using trelvo::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trelvo::fuzz::FuzzInput input(data, size);
    const std::string rate(input.Until('\n'));
    const std::string_view content = input.Rest();
    const std::string path = trelvo::fuzz::WriteScratch("film.sub", content);

    trelvo::SubtitleList subtitles;
    const trelvo::LoadOutcome outcome = trelvo::LoadSubtitles(path, rate, subtitles);
    // Entries of the formats timed in milliseconds span several lines; their readers have
    // targets of their own.
    const bool timed =
        trelvo::FormatRow(trelvo::OpenSubtitleFile(path).format).openEntries != nullptr;
    // An odd UTF-16 file fails at the line after those ended before its last byte.
    const auto reference = trelvo::fuzz::ReferenceLines(content, true);
    const std::size_t lines =
        reference
            ? reference->size()
            : trelvo::fuzz::ReferenceLines(content.substr(0, content.size() - 1), false)->size() +
                  1;
    if (timed) {
        Check(outcome.failure != trelvo::ReadFailureKind::CannotOpen, "a regular file opens");
    } else if (outcome.Ok()) {
        Check(subtitles.size() == lines, "one entry per line");
    } else {
        Check(outcome.failure != trelvo::ReadFailureKind::CannotOpen, "a regular file opens");
        Check(outcome.line >= 1 && static_cast<std::size_t>(outcome.line) <= lines,
              "the failing line exists");
        Check(subtitles.size() <= static_cast<std::size_t>(outcome.line), "no entry past it");
    }
    for (std::size_t i = 0; i < subtitles.size() && (outcome.Ok() || i + 1 < subtitles.size());
         ++i) {
        const trelvo::SubtitleEntry entry = subtitles[i];
        Check(entry.start == std::floor(entry.start) && entry.end == std::floor(entry.end),
              "whole seconds");
        Check(timed || entry.text.find('|') == std::string::npos, "bars become line breaks");
    }
    return 0;
}
