#pragma once
// The subtitle formats, told apart by the shape of a file's first lines, and the table that
// says how each one is read. A new format is one reader file and one row of the table.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/file_opening.h"
#include "formats/read_failure.h"
#include "formats/timed_entries.h"
#include "formats/utf16_text.h"
#include "platform/file_access.h"

namespace trelvo {

// Blank: no line but blank ones (or none), which every reader takes as MicroDVD.
enum class SubtitleFormat { MicroDvd, SubRip, WebVtt, SubStationAlpha, Blank };

struct SubtitleFormatRow {
    SubtitleFormat format;
    std::string_view name;  // as messages name the format
    bool (*looksLike)(const FileOpening& opening);
    // Reads the entries of a format timed in milliseconds; null for MicroDVD, timed in frames.
    std::unique_ptr<TimedEntryReader> (*openEntries)(RegularFile file);
    // The text as the bar shows it; null when the reader gives it plain already.
    std::string (*plainText)(std::string_view text);
};

// The formats in the order they are tried; MicroDVD, which takes any file, comes last.
std::span<const SubtitleFormatRow> SubtitleFormats();
// The row of format (Blank has MicroDVD's).
const SubtitleFormatRow& FormatRow(SubtitleFormat format);

struct OpenedSubtitleFile {
    RegularFile file;  // open at its start, unless failure is set
    SubtitleFormat format = SubtitleFormat::Blank;
    std::optional<ReadFailure> failure;           // CannotOpen, NotRegularFile or ReadError
    TextEncoding encoding = TextEncoding::Bytes;  // UTF-16 when its mark opens the file
};

// Opens path once and tells its format from the first non-blank line (after a UTF-8 byte-order
// mark), the line after it and the name's extension, lines ending at CR LF, CR or LF: the first
// row of SubtitleFormats() whose looksLike says so; Blank when the file holds no line but blank
// ones.
OpenedSubtitleFile OpenSubtitleFile(const std::string& path);

}  // namespace trelvo
