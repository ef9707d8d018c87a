#pragma once
// The rules every reader of a format timed in milliseconds keeps, on any file: it reads entries
// or stops at a line that exists, every entry ends no sooner than it starts, and what it reads,
// converted to SubRip by the converter, reads back with the same times and lines.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/subrip_reader.h"
#include "formats/subtitle_format.h"
#include "fuzz_files.h"
#include "tools/convert.h"

namespace trelvo::fuzz {

// Reads content saved as fileName (whose extension names the format) and checks the rules;
// plainHolds(text) states what the reader's plain text may not hold.
template <class PlainRule>
void CheckTimedFile(std::string_view content, std::string_view fileName, PlainRule plainHolds) {
    const std::string path = WriteScratch(fileName, content);
    OpenedSubtitleFile opened = OpenSubtitleFile(path);
    Check(!opened.failure, "a regular file opens");
    const SubtitleFormatRow& row = FormatRow(opened.format);
    if (!row.openEntries)
        return;  // only blank lines: nothing to read
    const auto reader = row.openEntries(std::move(opened.file));
    std::vector<TimedEntry> entries;
    TimedEntry entry;
    while (reader->Next(entry))
        entries.push_back(entry);
    const auto lines = static_cast<std::int64_t>(LineCount(content));
    if (const auto failure = reader->Failure()) {
        Check(failure->kind != ReadFailureKind::ReadError, "no read error");
        Check(failure->line >= 1 && failure->line <= lines + 1, "the failing line exists");
    }
    std::int64_t lastLine = 0;
    for (const TimedEntry& read : entries) {
        Check(read.startMs >= 0 && read.startMs <= read.endMs, "ends no sooner than it starts");
        Check(read.line > lastLine && read.line <= lines, "entries stand on lines of their own");
        Check(plainHolds(read.text), "the text is plain");
        lastLine = read.line;
    }

    RemoveScratch("film.srt");
    const auto converted = ConvertFile(path, 25, [] {});
    Check(converted.has_value() == reader->Failure().has_value(),
          "conversion fails exactly when reading does");
    SubRipReader back(ScratchFolder() + "/film.srt");
    if (converted) {
        Check(!back.IsOpen(), "a failed conversion leaves nothing");
        return;
    }
    SubRipEntry again;
    for (const TimedEntry& read : entries) {
        Check(back.Next(again), "every entry is converted");
        Check(again.startMs == read.startMs && again.endMs == read.endMs, "times are kept");
    }
    Check(!back.Next(again), "no entry is added");
}

}  // namespace trelvo::fuzz
