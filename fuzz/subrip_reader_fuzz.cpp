// The SubRip reader on any file: it reads entries or stops at a line that exists, and what it
// reads, written back as SubRip, reads back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/subrip.h"
#include "formats/subrip_reader.h"
#include "formats/subrip_tags.h"
#include "formats/text_lines.h"
#include "fuzz_files.h"

using trelvo::fuzz::Check;
using trelvo::fuzz::ReadAll;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::string path = trelvo::fuzz::WriteScratch("film.srt", content);
    trelvo::SubRipReader reader(path);
    // The scratch file is a regular file, so the reader must open it whatever its bytes are.
    Check(reader.IsOpen(), "a regular file opens");
    const std::vector<trelvo::SubRipEntry> entries = ReadAll(reader, &trelvo::SubRipReader::Next);
    // The entries read before a failure are kept, and the failure may name the line after the last
    // one: with 3 lines, any line from 1 to 4 passes.
    if (const auto& failure = reader.Failure()) {
        Check(failure->kind != trelvo::ReadFailureKind::ReadError, "no read error");
        Check(failure->line >= 1 &&
                  static_cast<std::size_t>(failure->line) <= trelvo::fuzz::LineCount(content) + 1,
              "the failing line exists or is the one after the last");
    }

    // The rewritten file starts with the byte-order mark only when the file that was read had one.
    std::string written(reader.HasByteOrderMark() ? trelvo::kByteOrderMark : "");
    for (const trelvo::SubRipEntry& entry : entries) {
        Check(entry.startMs >= 0 && entry.endMs >= 0, "times are not negative");
        // A CRLF pair twice in a row would be a blank line, and a blank line ends the text, so no
        // entry's text can hold one.
        Check(entry.text.find("\r\n\r\n") == std::string::npos, "a blank line ends the text");
        Check(trelvo::StripSubRipTags(entry.text).size() <= entry.text.size(), "tags only go");
        trelvo::AppendSubRipEntry(written, entry.number, entry.startMs, entry.endMs, entry.timeTail,
                                  entry.text);
        // A CRLF after each entry that AppendSubRipEntry writes separates it from the next entry.
        written += "\r\n";
    }
    const std::string again = trelvo::fuzz::WriteScratch("again.srt", written);
    trelvo::SubRipReader rereader(again);
    // Entries are compared whole, so the number, both times, the time tail and the text must each
    // survive the write and the second read.
    Check(ReadAll(rereader, &trelvo::SubRipReader::Next) == entries,
          "what was read reads back the same");
    Check(!rereader.Failure(), "what was written reads back");
    Check(rereader.HasByteOrderMark() == reader.HasByteOrderMark(), "the mark is kept");
    return 0;
}
