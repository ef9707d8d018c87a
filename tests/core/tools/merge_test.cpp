/*
 * Checks MergeParts, which writes part one to a file named after it with ".txt" appended. It then
 * writes part two with every frame shifted by the end frame of part one's last line. Texts are
 * trimmed, halves are rounded up and each written line ends in CRLF. One table covers output and
 * read failures, a second covers refusals made before any file is opened. Single tests cover a
 * repeated part, a missing part, rewriting, yield counting and another spelling of the merged
 * file's path.
 */
#include "tools/merge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "param_names.h"
#include "temp_folder.h"
#include "tools_test_files.h"

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::ExpectFailure;
using test::TempFolder;

struct MergeRow {
    std::string name;
    std::string part1;
    std::string part2;
    std::string merged;  // the merged file's bytes afterwards
    std::optional<ToolFailureWhy> failure = std::nullopt;
    int failingPart = 0;  // 1 or 2
    std::int64_t line = 0;
};

class MergeTest : public ::testing::TestWithParam<MergeRow> {
protected:
    TempFolder folder_;
};

TEST_P(MergeTest, WritesPartOneThenShiftedPartTwo) {
    const MergeRow& row = GetParam();
    // Named .txt on purpose: the merged file still gets ".txt" appended.
    const std::array<std::string, 2> parts = {folder_.Write("parte1.txt", row.part1),
                                              folder_.Write("parte2.sub", row.part2)};
    const auto failure = MergeParts(parts, [] {});

    std::optional<ToolFailure> expected;
    // The failure names whichever of the two part paths the row marks as failing.
    if (row.failure)
        expected = ToolFailure{*row.failure, parts[static_cast<std::size_t>(row.failingPart - 1)],
                               row.line};
    ExpectFailure(failure, expected, {});
    EXPECT_EQ(folder_.Read("parte1.txt.txt"), row.merged);
    // Both parts must keep their bytes, whether the merge succeeded or failed.
    EXPECT_EQ(folder_.Read("parte1.txt"), row.part1);
    EXPECT_EQ(folder_.Read("parte2.sub"), row.part2);
}

// Worked rows: part one ends at 950, so {10}{20} becomes {960}{970}. An end of 950.7 is written as
// 951 but shifts by its floor, 950. After a last end of 30, {1}{2} becomes {31}{32}. In failing
// rows the lines before the bad one are still written, and an empty part one stops the merge
// before part two's broken {1}{2 is read.
INSTANTIATE_TEST_SUITE_P(
    Rows, MergeTest,
    ::testing::Values(
        MergeRow{"PartTwoFollowsPartOnesLastEnd", "{1}{2}a\r\n{900}{950}Fin\r\n",
                 "{10}{20}Hola\r\n{30}{40}Chau",
                 "{1}{2}a\r\n{900}{950}Fin\r\n{960}{970}Hola\r\n{980}{990}Chau\r\n"},
        MergeRow{"OnlyTheLastLineDecides", "{1}{5000}a\r\n{900}{950}Fin\r\n", "{10}{20}b\r\n",
                 "{1}{5000}a\r\n{900}{950}Fin\r\n{960}{970}b\r\n"},
        MergeRow{"FractionalLastEndRoundsButShiftsByItsFloor", "{900}{950.7}Fin\r\n",
                 "{10}{20}H\r\n", "{900}{951}Fin\r\n{960}{970}H\r\n"},
        MergeRow{"TextsTrimmedAndHalvesRoundedUp", "{10}{20}  Hi  \r\n{12.5}{30}x\r\n",
                 "{1}{2} y\r\n", "{10}{20}Hi\r\n{13}{30}x\r\n{31}{32}y\r\n"},
        MergeRow{"EmptyPartTwoKeepsPartOne", "{1}{2}a\r\n", "", "{1}{2}a\r\n",
                 ToolFailureKind::EmptyPart, 2},
        MergeRow{"EmptyPartOneStopsBeforePartTwo", "", "{1}{2", "", ToolFailureKind::EmptyPart, 1},
        MergeRow{"MalformedLineInPartTwo", "{1}{2}a\r\n", "{3}{4}b\r\nbroken\r\n{5}{6}c",
                 "{1}{2}a\r\n{5}{6}b\r\n", ReadFailureKind::MalformedLine, 2, 2},
        MergeRow{"BlankLinesEndingPartOne", "{1}{2}a\n\n\n", "{3}{4}b\n\n",
                 "{1}{2}a\r\n{5}{6}b\r\n"},
        MergeRow{"EmptyLineInsidePartOne", "{1}{2}a\r\n\r\n{2}{3}c", "{3}{4}b", "{1}{2}a\r\n",
                 ReadFailureKind::MalformedLine, 1, 2},
        MergeRow{"OverflowingFrame", "{1}{2}a\r\n{1E400}{3}b", "{3}{4}b", "{1}{2}a\r\n",
                 ToolFailureKind::BadConversion, 1, 2}),
    test::RowName{});

TEST(MergePartsTest, SameFileTwiceGivesItsLinesTwiceTheSecondShifted) {
    TempFolder folder;
    const std::string part = folder.Write("a.sub", "{1}{2}a\r\n{10}{20}b\r\n");
    ASSERT_FALSE(MergeParts({part, part}, [] {}));
    // The second copy is shifted by the first copy's last end, 20: {1}{2} becomes {21}{22} and
    // {10}{20} becomes {30}{40}.
    EXPECT_EQ(folder.Read("a.sub.txt"), "{1}{2}a\r\n{10}{20}b\r\n{21}{22}a\r\n{30}{40}b\r\n");
}

TEST(MergePartsTest, MissingPartTwoLeavesPartOneWritten) {
    TempFolder folder;
    const std::string part1 = folder.Write("a.sub", "{1}{2}a\r\n");
    const auto failure = MergeParts({part1, folder.File("gone.sub")}, [] {});
    // Opening part two fails only after part one has been written.
    ExpectFailure(failure, ToolFailure{ReadFailureKind::CannotOpen, folder.File("gone.sub")}, {});
    EXPECT_EQ(folder.Read("a.sub.txt"), "{1}{2}a\r\n");
}

TEST(MergePartsTest, MergingAgainRewritesFromTheStart) {
    TempFolder folder;
    const std::string part1 = folder.Write("a.sub", "{1}{2}a\r\n");
    const std::string part2 = folder.Write("b.sub", "{1}{2}b\r\n");
    // A longer merged file already there must be replaced whole, so no trailing z bytes survive.
    folder.Write("a.sub.txt", std::string(500, 'z'));
    ASSERT_FALSE(MergeParts({part1, part2}, [] {}));
    EXPECT_EQ(folder.Read("a.sub.txt"), "{1}{2}a\r\n{3}{4}b\r\n");
}

TEST(MergePartsTest, YieldCountStartsAfreshForEachPart) {
    TempFolder folder;
    std::string lines700;
    for (int i = 0; i < 700; ++i)
        lines700 += "{0}{0}x\r\n";
    const std::string part1 = folder.Write("a.sub", lines700);
    // Each line is 9 bytes, so the first 400 * 9 bytes are exactly 400 whole lines.
    const std::string part2 = folder.Write("b.sub", lines700.substr(0, 400 * 9));
    int yields = 0;
    // A count carried on from part one's 700 entries would reach 1000 at part two's 300th entry.
    ASSERT_FALSE(MergeParts({part1, part2}, [&] { ++yields; }));
    EXPECT_EQ(yields, 1);  // at part 1's 500th entry; part 2 has only 400
}

// Refusals come before any file is opened: nothing is created or emptied.
struct RefusalRow {
    std::string name;
    std::string part1;  // "" or a name in the folder
    std::string part2;  // "" or a name in the folder, "=LINK" for a link to the merged file
    ToolFailureWhy kind;
};

class MergeRefusalTest : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(MergeRefusalTest, TouchesNoFile) {
    const RefusalRow& row = GetParam();
    TempFolder folder;
    folder.Write("a.sub", "{1}{2}a\r\n");
    folder.Write("a.sub.txt", "keep me");
    // Maps a row's name to a path in the folder: an empty name stays empty, and "=LINK" makes
    // link.sub, which names the merged file.
    const auto inFolder = [&](const std::string& name) {
        if (name.empty())
            return name;
        if (name == "=LINK") {
            std::error_code noSymlinks;
            fs::create_symlink(folder.File("a.sub.txt"), folder.File("link.sub"), noSymlinks);
            // mingw's library makes no symbolic links; a hard link names the same file too.
            if (noSymlinks)
                fs::create_hard_link(folder.File("a.sub.txt"), folder.File("link.sub"));
            return folder.File("link.sub");
        }
        return folder.File(name);
    };
    // Entries are counted before inFolder runs, since making the link adds an entry, which
    // linkMade allows for.
    const auto before = fs::directory_iterator(folder.Path());
    const auto filesBefore =
        static_cast<std::size_t>(std::distance(before, fs::directory_iterator()));
    const std::array<std::string, 2> parts = {inFolder(row.part1), inFolder(row.part2)};
    const std::size_t linkMade = row.part2 == "=LINK" ? 1 : 0;

    const auto failure = MergeParts(parts, [] {});

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, row.kind);
    // The merged file must keep its bytes, so it was neither opened for writing nor emptied.
    EXPECT_EQ(folder.Read("a.sub.txt"), "keep me");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(filesBefore + linkMade));
    // An empty part one name would give a merged name of ".txt" relative to the working directory,
    // which must not appear.
    EXPECT_FALSE(fs::exists(".txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MergeRefusalTest,
    ::testing::Values(RefusalRow{"EmptyPartOneName", "", "a.sub", ToolFailureKind::EmptyName},
                      RefusalRow{"EmptyPartTwoName", "a.sub", "", ToolFailureKind::EmptyName},
                      RefusalRow{"PartTwoIsTheMergedFile", "a.sub", "a.sub.txt",
                                 ToolFailureKind::PartIsMergedFile},
                      RefusalRow{"PartTwoLinksToTheMergedFile", "a.sub", "=LINK",
                                 ToolFailureKind::PartIsMergedFile}),
    test::RowName{});

TEST(MergePartsTest, PartTwoNamingTheMergedFileDifferentlyIsRefused) {
    TempFolder folder;
    const std::string part1 = folder.Write("a.sub", "{1}{2}a\r\n");
    const std::string sameFileOtherSpelling =
        (folder.Path() / "." / ".." / folder.Path().filename() / "a.sub.txt").string();
    const auto failure = MergeParts({part1, sameFileOtherSpelling}, [] {});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, ToolFailureWhy{ToolFailureKind::PartIsMergedFile});
    // The refusal comes before the merged file is created.
    EXPECT_FALSE(fs::exists(folder.File("a.sub.txt")));
}

}  // namespace
}  // namespace trelvo
