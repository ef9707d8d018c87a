// A merge whose part 2 is the merged file under another Windows spelling (letter case,
// trailing dots or spaces, another separator) is refused before any file is touched, from the
// merger window's core and from trelvo-tools alike.

#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "cli/tools_command.h"
#include "param_names.h"
#include "tools/merge.h"
#include "tools/tool_failure.h"
#include "wide_files.h"

namespace trelvo {
namespace {

using test::CountWide;
using test::ReadWide;
using test::WideTempFolder;
using test::WriteWide;

// Part 1's bytes, compared after each attempt to show part 1 was not rewritten.
const std::string kPart1 = "{1}{2}uno\r\n";
// Fills a merged file that exists beforehand, so any write to it shows as changed bytes.
const std::string kKeep = "keep me";

// One case: the spelling used for part 2, whether big.sub.txt exists beforehand, and whether
// trelvo-tools or MergeParts is called.
struct SpellingRow {
    std::string name;
    std::string part2;  // in the folder; the merged file is big.sub.txt
    bool mergedExists;
    bool fromCommandLine;
};

// Six spellings, times merged file present or missing, times the two entry points, give 24 rows
// named like "UpperCase_MergedExists_Tools".
std::vector<SpellingRow> Rows() {
    const std::vector<std::pair<std::string, std::string>> spellings = {
        {"UpperCase", "BIG.SUB.TXT"},         {"MixedCase", "Big.Sub.Txt"},
        {"TrailingDot", "big.sub.txt."},      {"TrailingSpace", "big.sub.txt "},
        {"DotsAndSpaces", "BIG.sub.TXT. . "}, {"ForwardSlash", "./big.sub.txt"},
    };
    std::vector<SpellingRow> rows;
    for (const auto& [name, part2] : spellings)
        for (const bool exists : {false, true})
            for (const bool cli : {false, true})
                rows.push_back({name + (exists ? "_MergedExists" : "_MergedMissing") +
                                    (cli ? "_Tools" : "_Merger"),
                                part2, exists, cli});
    return rows;
}

class MergeSpellingTest : public ::testing::TestWithParam<SpellingRow> {};

TEST_P(MergeSpellingTest, RefusedWithEveryFileAsItWas) {
    const SpellingRow& row = GetParam();
    WideTempFolder folder;
    ASSERT_TRUE(WriteWide(folder.Wide(L"big.sub"), kPart1));
    if (row.mergedExists) {
        ASSERT_TRUE(WriteWide(folder.Wide(L"big.sub.txt"), kKeep));
    }
    // Counted after setup: one file, or two when the merged file exists, so any leftover or
    // partial file changes the count.
    const int filesBefore = test::CountWide(folder.WideFolder());
    const std::string part1 = folder.Name("big.sub");
    // The spelling is appended to the folder as it stands, so "./big.sub.txt" becomes the folder,
    // a backslash, then "./big.sub.txt".
    const std::string part2 = folder.Name(row.part2);

    // The command-line path is judged by its exit code and by the reason text that FailureReason
    // gives for PartIsMergedFile appearing in the error stream.
    if (row.fromCommandLine) {
        const std::vector<std::string_view> args = {"merge", part1, part2};
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunToolsCommand(args, "9.9", out, err), kExitFailure);
        EXPECT_NE(err.str().find(FailureReason({ToolFailureKind::PartIsMergedFile, {}})),
                  std::string::npos)
            << err.str();
    } else {
        // MergeParts returns a failure on refusal; its kind must be PartIsMergedFile.
        const auto failure = MergeParts({part1, part2}, {});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, ToolFailureWhy{ToolFailureKind::PartIsMergedFile});
    }
    // Part 1 keeps its bytes, and the merged file has kKeep only when it existed before; otherwise
    // it must still be absent.
    EXPECT_EQ(ReadWide(folder.Wide(L"big.sub")), kPart1);
    EXPECT_EQ(ReadWide(folder.Wide(L"big.sub.txt")),
              row.mergedExists ? std::optional(kKeep) : std::nullopt);
    EXPECT_EQ(CountWide(folder.WideFolder()), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(Spellings, MergeSpellingTest, ::testing::ValuesIn(Rows()),
                         trelvo::test::RowName());

// The merged file is part 1 itself, through a hard link: found by the open files' identity
// (volume serial number and file index), and part 1 is left whole.
TEST(MergeIdentity, MergedFileThatIsPartOneIsRefusedUntouched) {
    // Each entry point runs in a fresh folder, so the hard link from the first round does not
    // carry over.
    for (const bool fromCommandLine : {false, true}) {
        WideTempFolder folder;
        ASSERT_TRUE(WriteWide(folder.Wide(L"big.sub"), kPart1));
        ASSERT_TRUE(WriteWide(folder.Wide(L"two.sub"), "{5}{6}dos\r\n"));
        // BIG.SUB.TXT becomes a second name for big.sub's data, so the merged file and part 1
        // differ in name but are the same file.
        ASSERT_TRUE(CreateHardLinkW(folder.Wide(L"BIG.SUB.TXT").c_str(),
                                    folder.Wide(L"big.sub").c_str(), nullptr));
        const std::string part1 = folder.Name("big.sub");
        const std::string part2 = folder.Name("two.sub");
        if (fromCommandLine) {
            const std::vector<std::string_view> args = {"merge", part1, part2};
            std::ostringstream out;
            std::ostringstream err;
            // Only the exit code is checked here; the reason text is not.
            EXPECT_EQ(RunToolsCommand(args, "9.9", out, err), kExitFailure);
        } else {
            const auto failure = MergeParts({part1, part2}, {});
            ASSERT_TRUE(failure);
            // The core reports OutputIsInput here, not PartIsMergedFile, since part 2 is a
            // different file.
            EXPECT_EQ(failure->kind, ToolFailureWhy{ToolFailureKind::OutputIsInput});
        }
        // Part 1 still holds its bytes, so nothing was written to it through the link.
        EXPECT_EQ(ReadWide(folder.Wide(L"big.sub")), kPart1) << fromCommandLine;
    }
}

}  // namespace
}  // namespace trelvo
