// The file tools facing files that are not what they seem: FIFOs, devices, outputs that are
// inputs under another name, and endless lines. Nothing may block, grow without bound, or
// touch an input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "formats/text_lines.h"
#include "param_names.h"
#include "temp_folder.h"
#include "tools/convert.h"
#include "tools/frame_rate_estimate.h"
#include "tools/merge.h"
#include "tools/retime.h"

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using Files = std::map<std::string, std::string>;  // name in the folder -> bytes

// MicroDVD lines; kPart1 ends at frame 2, so a merge shifts kPart2 by 2.
const std::string kPart1 = "{1}{2}a\r\n";
const std::string kPart2 = "{3}{4}b\r\n";
const std::string kSubRipPart1 = "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n";
const std::string kSubRipPart2 = "1\r\n00:00:03,000 --> 00:00:04,000\r\nb\r\n";

// RetimeFile with equal rates of 25 and a callback that always gives "0"; the rows expect its
// output at a.sub.txt.
std::optional<ToolFailure> Retime(const TempFolder& folder) {
    return RetimeFile(
        folder.File("a.sub"), 25, 25, [] { return std::string("0"); }, [] {});
}
// The merged file is named after part one, as a.sub.txt, which the link rows aim at.
std::optional<ToolFailure> Merge(const TempFolder& folder) {
    return MergeParts({folder.File("a.sub"), folder.File("b.sub")}, [] {});
}
std::optional<ToolFailure> Convert(const TempFolder& folder) {
    return ConvertFile(folder.File("a.sub"), 25, [] {});
}
std::optional<ToolFailure> ConvertSubRip(const TempFolder& folder) {
    return ConvertFile(folder.File("a.srt"), 25, [] {});
}
// A nonzero duration, so the file is read; a duration of 0 would skip it.
std::optional<ToolFailure> Estimate(const TempFolder& folder) {
    return EstimateFrameRate("0:0:10", folder.File("a.sub")).failure;
}

// Puts a FIFO where a file is expected; opening a FIFO blocks until the other end is opened, so
// the rows expect the tools to refuse it instead.
void Fifo(const TempFolder& folder, const char* name) {
    ASSERT_EQ(::mkfifo(folder.File(name).c_str(), 0600), 0);
}

struct HostileRow {
    const char* name;
    std::function<void(const TempFolder&)> prepare;
    std::function<std::optional<ToolFailure>(const TempFolder&)> run;
    ToolFailureWhy kind;
    const char* file;  // the name the failure concerns
    // 0 when the failure concerns the file as a whole rather than one of its lines.
    std::int64_t line;
    Files after;  // regular files that must hold exactly these bytes afterwards
};

class HostileFilesTest : public ::testing::TestWithParam<HostileRow> {};

TEST_P(HostileFilesTest, RefusedWithInputsUntouched) {
    const HostileRow& row = GetParam();
    TempFolder folder;
    row.prepare(folder);
    const auto failure = row.run(folder);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, row.kind) << FailureReason(*failure);
    // The failure's file is compared as a full path in the folder.
    EXPECT_EQ(failure->file, folder.File(row.file));
    EXPECT_EQ(failure->line, row.line);
    // Only the listed files are checked, so a row with an empty list leaves any output unchecked.
    for (const auto& [name, bytes] : row.after)
        EXPECT_EQ(folder.Read(name), bytes) << name;
    // No temporary file stays behind.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".partial-"), std::string::npos)
            << entry.path();
}

// One byte past the line bound.
const std::string kOverlongLine(kMaxSubtitleLineBytes + 1, 'x');
// Eight text lines of 1 MiB: each within the line bound, together past it at the eighth.
const std::string kHugeEntry = [] {
    std::string entry = "2\r\n00:00:03,000 --> 00:00:04,000\r\n";
    for (int line = 0; line < 8; ++line)
        entry += std::string(kMaxSubtitleLineBytes / 8, 'y') + "\r\n";
    return entry;
}();

INSTANTIATE_TEST_SUITE_P(
    Rows, HostileFilesTest,
    ::testing::Values(
        HostileRow{"RetimeOutputSymlinkToInput",
                   [](auto& f) {
                       // The link takes the retime output's name, so writing there would overwrite
                       // a.sub.
                       f.Write("a.sub", kPart1);
                       fs::create_symlink(f.File("a.sub"), f.File("a.sub.txt"));
                   },
                   Retime,
                   ToolFailureKind::OutputIsInput,
                   "a.sub.txt",
                   0,
                   {{"a.sub", kPart1}}},
        HostileRow{"RetimeOutputHardLinkToInput",
                   [](auto& f) {
                       f.Write("a.sub", kPart1);
                       // The two names differ as paths, so the expected refusal has to come from
                       // their being one file.
                       fs::create_hard_link(f.File("a.sub"), f.File("a.sub.txt"));
                   },
                   Retime,
                   ToolFailureKind::OutputIsInput,
                   "a.sub.txt",
                   0,
                   {{"a.sub", kPart1}}},
        HostileRow{"RetimeInputFifo",
                   [](auto& f) { Fifo(f, "a.sub"); },
                   Retime,
                   ReadFailureKind::NotRegularFile,
                   "a.sub",
                   0,
                   {}},
        HostileRow{"RetimeOutputFifo",
                   [](auto& f) {
                       // The input is an ordinary file; only the output name is unusual.
                       f.Write("a.sub", kPart1);
                       // The output name is a FIFO, which the row expects refused as
                       // NotRegularOutput rather than opened for writing.
                       Fifo(f, "a.sub.txt");
                   },
                   Retime,
                   ToolFailureKind::NotRegularOutput,
                   "a.sub.txt",
                   0,
                   {{"a.sub", kPart1}}},
        HostileRow{"RetimeOverlongLineKeepsTheLinesBefore",
                   [](auto& f) { f.Write("a.sub", kPart1 + kOverlongLine); },
                   Retime,
                   ReadFailureKind::LineTooLong,
                   "a.sub",
                   2,
                   {{"a.sub.txt", kPart1}}},
        HostileRow{
            "RetimeSubRipOverlongLineFailsAtIt",
            [](auto& f) { f.Write("a.sub", kSubRipPart1 + "\r\n" + kSubRipPart2 + kOverlongLine); },
            Retime,
            ReadFailureKind::LineTooLong,
            "a.sub",
            8,
            {{"a.sub.txt", kSubRipPart1 + "\r\n"}}},
        HostileRow{"RetimeSubRipEntryOverTheBoundFailsAtItsLine",
                   [](auto& f) { f.Write("a.sub", kSubRipPart1 + "\r\n" + kHugeEntry); },
                   Retime,
                   ReadFailureKind::EntryTooLong,
                   "a.sub",
                   14,
                   {{"a.sub.txt", kSubRipPart1 + "\r\n"}}},
        HostileRow{"ConvertOverlongLineFailsAtIt",
                   [](auto& f) { f.Write("a.sub", kPart1 + kOverlongLine); },
                   Convert,
                   ReadFailureKind::LineTooLong,
                   "a.sub",
                   2,
                   {}},
        HostileRow{"ConvertSubRipOverlongLineFailsAtIt",
                   [](auto& f) { f.Write("a.srt", kSubRipPart1 + kOverlongLine); },
                   ConvertSubRip,
                   ReadFailureKind::LineTooLong,
                   "a.srt",
                   4,
                   {}},
        HostileRow{"MergedFileSymlinkToPartOne",
                   [](auto& f) {
                       // Part one and the merged file's name are one file by link; a.sub must
                       // still hold kPart1 afterwards.
                       f.Write("a.sub", kPart1);
                       f.Write("b.sub", kPart2);
                       fs::create_symlink(f.File("a.sub"), f.File("a.sub.txt"));
                   },
                   Merge,
                   ToolFailureKind::OutputIsInput,
                   "a.sub.txt",
                   0,
                   {{"a.sub", kPart1}, {"b.sub", kPart2}}},
        HostileRow{"MergedSubRipFileHardLinkToPartOne",
                   [](auto& f) {
                       f.Write("a.sub", kSubRipPart1);
                       f.Write("b.sub", kSubRipPart2);
                       fs::create_hard_link(f.File("a.sub"), f.File("a.sub.txt"));
                   },
                   Merge,
                   ToolFailureKind::OutputIsInput,
                   "a.sub.txt",
                   0,
                   {{"a.sub", kSubRipPart1}, {"b.sub", kSubRipPart2}}},
        HostileRow{"MergedFileHardLinkToPartOne",
                   [](auto& f) {
                       f.Write("a.sub", kPart1);
                       f.Write("b.sub", kPart2);
                       fs::create_hard_link(f.File("a.sub"), f.File("a.sub.txt"));
                   },
                   Merge,
                   ToolFailureKind::OutputIsInput,
                   "a.sub.txt",
                   0,
                   {{"a.sub", kPart1}, {"b.sub", kPart2}}},
        HostileRow{"MergeSubRipPartTwoDanglingLinkToMergedFile",
                   [](auto& f) {
                       f.Write("a.sub", kSubRipPart1);
                       // The link's target does not exist yet: it is the name the merge would
                       // create, so part two would be read from the file being written.
                       fs::create_symlink(f.File("a.sub.txt"), f.File("b.sub"));
                   },
                   Merge,
                   ToolFailureKind::PartIsMergedFile,
                   "b.sub",
                   0,
                   {{"a.sub", kSubRipPart1}}},
        HostileRow{"MergeMicroDvdPartTwoDanglingLinkToMergedFile",
                   [](auto& f) {
                       f.Write("a.sub", kPart1);
                       // A relative target resolves against the link's own folder, so it names the
                       // same merged file.
                       fs::create_symlink("a.sub.txt", f.File("b.sub"));
                   },
                   Merge,
                   ToolFailureKind::PartIsMergedFile,
                   "b.sub",
                   0,
                   {{"a.sub", kPart1}}},
        HostileRow{"MergeSubRipPartTwoLinkToEarlierMergedFile",
                   [](auto& f) {
                       f.Write("a.sub", kSubRipPart1);
                       f.Write("a.sub.txt", kSubRipPart2);
                       // Here the earlier merged file exists, and it must keep its bytes, as must
                       // a.sub.
                       fs::create_symlink(f.File("a.sub.txt"), f.File("b.sub"));
                   },
                   Merge,
                   ToolFailureKind::PartIsMergedFile,
                   "b.sub",
                   0,
                   {{"a.sub", kSubRipPart1}, {"a.sub.txt", kSubRipPart2}}},
        HostileRow{"RetimeSubRipInputLinkToEarlierOutput",
                   [](auto& f) {
                       f.Write("a.sub.txt", kSubRipPart1);
                       // The input a.sub is a link to the output name, so retime would read and
                       // write one file; the failure names the output.
                       fs::create_symlink(f.File("a.sub.txt"), f.File("a.sub"));
                   },
                   Retime,
                   ToolFailureKind::OutputIsInput,
                   "a.sub.txt",
                   0,
                   {{"a.sub.txt", kSubRipPart1}}},
        HostileRow{"MergePartTwoFifoKeepsPartOne",
                   [](auto& f) {
                       f.Write("a.sub", kPart1);
                       // Part one is written out before part two is opened, so the merged file
                       // holds kPart1 when part two turns out to be a FIFO.
                       Fifo(f, "b.sub");
                   },
                   Merge,
                   ReadFailureKind::NotRegularFile,
                   "b.sub",
                   0,
                   {{"a.sub.txt", kPart1}}},
        HostileRow{"MergePartTwoOverlongLineKeepsWhatWasWritten",
                   [](auto& f) {
                       f.Write("a.sub", kPart1);
                       f.Write("b.sub", kPart2 + kOverlongLine);
                   },
                   Merge,
                   ReadFailureKind::LineTooLong,
                   "b.sub",
                   2,
                   {{"a.sub.txt", kPart1 + "{5}{6}b\r\n"}}},
        HostileRow{"EstimateFifo",
                   [](auto& f) { Fifo(f, "a.sub"); },
                   Estimate,
                   ReadFailureKind::NotRegularFile,
                   "a.sub",
                   0,
                   {}},
        HostileRow{"EstimateOverlongLine",
                   [](auto& f) { f.Write("a.sub", kPart1 + kOverlongLine + "\r\n" + kPart2); },
                   Estimate,
                   ReadFailureKind::LineTooLong,
                   "a.sub",
                   2,
                   {}}),
    test::RowName{});

}  // namespace
}  // namespace trelvo
