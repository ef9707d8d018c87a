// Re-timing and merging small files: the merge's part 1 is a 1:1 re-timing without delay, so
// the merged file always begins with that re-timed file, and equals it when the re-timing
// failed (both stop at the same line) or the merge refused its parts (of different formats, or
// of one it does not rewrite) before touching any file. SubRip files are compared by the
// entries they read as, since the merge numbers part 1's entries from 1 where the re-timing
// keeps them as read. Neither tool ever changes an input.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/subrip_reader.h"
#include "formats/subtitle_format.h"
#include "fuzz_files.h"
#include "tools/merge.h"
#include "tools/retime.h"

using trelvo::fuzz::Check;

namespace {

// The entries a SubRip file reads as, up to its end or its first problem.
std::vector<trelvo::SubRipEntry> EntriesOf(const std::string& path) {
    trelvo::SubRipReader reader(path);
    std::vector<trelvo::SubRipEntry> entries;
    for (trelvo::SubRipEntry entry; reader.Next(entry);)
        entries.push_back(entry);
    return entries;
}

std::vector<trelvo::SubRipEntry> NumberedFromOne(std::vector<trelvo::SubRipEntry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].number = std::to_string(i + 1);
    return entries;
}

// Whether merged begins with (or, when whole, is) part 1 as re-timed.
bool MergedBeginsWith(const std::string& retimed, const std::string& merged, bool subRip,
                      bool whole) {
    if (!subRip)
        return whole ? merged == retimed : merged.starts_with(retimed);
    const auto expected =
        NumberedFromOne(EntriesOf(trelvo::fuzz::WriteScratch("retimed.srt", retimed)));
    const auto got = EntriesOf(trelvo::fuzz::WriteScratch("merged.srt", merged));
    if (whole)
        return got == expected;
    return got.size() >= expected.size() &&
           std::equal(expected.begin(), expected.end(), got.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trelvo::fuzz::FuzzInput input(data, size);
    const std::string part1(input.Until('\0'));
    const std::string part2(input.Rest());
    trelvo::fuzz::RemoveScratch("a.sub.txt");
    const std::string path1 = trelvo::fuzz::WriteScratch("a.sub", part1);
    const std::string path2 = trelvo::fuzz::WriteScratch("b.sub", part2);
    const bool subRip = trelvo::OpenSubtitleFile(path1).format == trelvo::SubtitleFormat::SubRip;

    const auto noDelay = [] { return std::string("0"); };
    const auto retimed = trelvo::RetimeFile(path1, 1, 1, noDelay, [] {});
    const std::string retimedBytes = trelvo::fuzz::ReadScratch("a.sub.txt");
    const auto merged = trelvo::MergeParts({path1, path2}, [] {});
    const std::string mergedBytes = trelvo::fuzz::ReadScratch("a.sub.txt");

    // Parts of different formats or encodings, or of a format merge does not rewrite, are
    // refused before the merged file is touched.
    const auto refused = [&](trelvo::ToolFailureKind kind) {
        return merged && merged->kind == trelvo::ToolFailureWhy{kind};
    };
    if (refused(trelvo::ToolFailureKind::MixedFormats) ||
        refused(trelvo::ToolFailureKind::MixedEncodings) ||
        refused(trelvo::ToolFailureKind::NotRetimed)) {
        Check(mergedBytes == retimedBytes, "a refused merge leaves the merged file");
    } else {
        Check(MergedBeginsWith(retimedBytes, mergedBytes, subRip, false),
              "the merged file begins with part 1 re-timed 1:1");
        if (retimed)
            Check(merged && merged->line == retimed->line &&
                      MergedBeginsWith(retimedBytes, mergedBytes, subRip, true),
                  "a part 1 that fails re-timing fails the merge at the same line");
    }
    Check(
        trelvo::fuzz::ReadScratch("a.sub") == part1 && trelvo::fuzz::ReadScratch("b.sub") == part2,
        "inputs untouched");

    // Another rate pair and a delay: whatever happens, the input stays as it was.
    const double rate = 1 + input.Byte() % 60;
    trelvo::RetimeFile(
        path2, rate, 25, [] { return std::string("-1.5"); }, [] {});
    Check(trelvo::fuzz::ReadScratch("b.sub") == part2, "re-timing leaves its input");
    return 0;
}
