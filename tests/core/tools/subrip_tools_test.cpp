// Re-timing, merging, estimating and converting SubRip files.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "param_names.h"
#include "platform/program_folder.h"
#include "temp_folder.h"
#include "tools/convert.h"
#include "tools/frame_rate_estimate.h"
#include "tools/merge.h"
#include "tools/retime.h"
#include "tools_test_files.h"

namespace trelvo {
namespace {

using test::At;
using test::ExpectFailure;
using test::TempFolder;

// The UTF-8 byte order mark, which the tools carry from input to output.
constexpr char kBom[] = "\xEF\xBB\xBF";
// The second entry ends without a blank line, the first has text after its times, and its text has
// trailing spaces; the expected outputs keep all of these and end each entry with a blank CRLF
// line.
const std::string kTwoEntries =
    "1\n00:00:01,000 --> 00:00:02,500 X1:5\n<i>Hi</i>  \n\n"
    "2\n00:01:00,000 --> 00:01:03,000\nline 1\nline 2\n";

struct SubRipRetimeRow {
    std::string name;
    std::string input;
    std::string delay;
    std::string output;
    std::optional<ToolFailure> failure;
};

class SubRipRetimeTest : public ::testing::TestWithParam<SubRipRetimeRow> {
protected:
    TempFolder folder_;
};

TEST_P(SubRipRetimeTest, MovesTimesByTheDelayOnly) {
    const SubRipRetimeRow& row = GetParam();
    const std::string input = folder_.Write("film.srt", row.input);
    // Rates that would change every MicroDVD frame do nothing here.
    const auto failure = RetimeFile(
        input, 23.976, 25, [&] { return row.delay; }, [] {});
    ExpectFailure(failure, row.failure, input);
    EXPECT_EQ(folder_.Read("film.srt.txt"), row.output);
    EXPECT_EQ(folder_.Read("film.srt"), row.input);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SubRipRetimeTest,
    ::testing::Values(
        SubRipRetimeRow{"NoDelayRewritesWithCrLfAndKeepsBytes",
                        kTwoEntries,
                        "0",
                        "1\r\n00:00:01,000 --> 00:00:02,500 X1:5\r\n<i>Hi</i>  \r\n\r\n"
                        "2\r\n00:01:00,000 --> 00:01:03,000\r\nline 1\r\nline 2\r\n\r\n",
                        {}},
        SubRipRetimeRow{"ClockDelay",
                        kTwoEntries,
                        "1:30",
                        "1\r\n00:01:31,000 --> 00:01:32,500 X1:5\r\n<i>Hi</i>  \r\n\r\n"
                        "2\r\n00:02:30,000 --> 00:02:33,000\r\nline 1\r\nline 2\r\n\r\n",
                        {}},
        SubRipRetimeRow{"NegativeDelayStopsAtZero",
                        kTwoEntries,
                        "-2",
                        "1\r\n00:00:00,000 --> 00:00:00,500 X1:5\r\n<i>Hi</i>  \r\n\r\n"
                        "2\r\n00:00:58,000 --> 00:01:01,000\r\nline 1\r\nline 2\r\n\r\n",
                        {}},
        SubRipRetimeRow{"ByteOrderMarkWrittenBackAndEmptyTextKept",
                        std::string(kBom) + "5\r\n0:00:01.000 --> 0:00:02.000\r\n\r\n",
                        "1",
                        std::string(kBom) + "5\r\n00:00:02,000 --> 00:00:03,000\r\n\r\n",
                        {}},
        SubRipRetimeRow{
            "MalformedTimeLineFailsAtItsLineKeepingWhatCameBefore",
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nok\r\n\r\n2\r\n00:00:03,000 -> x\r\n", "0",
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nok\r\n\r\n",
            At(ReadFailureKind::MalformedTimeLine, 6)},
        SubRipRetimeRow{"MissingNumberFailsAtItsLine",
                        "1\r\n00:00:01,000 --> 00:00:02,000\r\nok\r\n\r\nstray\r\n", "0",
                        "1\r\n00:00:01,000 --> 00:00:02,000\r\nok\r\n\r\n",
                        At(ReadFailureKind::MissingEntryNumber, 5)},
        SubRipRetimeRow{"DelayOutOfRange", kTwoEntries, "99999999999", "",
                        At(ToolFailureKind::DelayOutOfRange, 2)}),
    trelvo::test::RowName());

class SubRipMergeTest : public ::testing::Test {
protected:
    TempFolder folder_;
};

// Part 1's last entry in file order ends at 6,250, so part 2's 0,500 and 1,000 become 6,750 and
// 7,250, although an earlier entry ends at 59:00. Entries are numbered from one across both parts,
// and the result goes to the first part's name plus ".txt" with part 1's byte order mark.
TEST_F(SubRipMergeTest, ShiftsPart2ByPart1sLastEndAndNumbersFromOne) {
    const std::string part1 =
        folder_.Write("p1.srt", std::string(kBom) +
                                    "10\n00:00:01,000 --> 00:59:00,000\nlong\n\n"
                                    "3\n00:00:05,000 --> 00:00:06,250\n{\\an8}last\n");
    const std::string part2 =
        folder_.Write("p2.srt", "1\r\n00:00:00,500 --> 00:00:01,000 X1:1\r\nnext\r\n");
    ASSERT_EQ(MergeParts({part1, part2}, [] {}), std::nullopt);
    EXPECT_EQ(folder_.Read("p1.srt.txt"),
              std::string(kBom) +
                  "1\r\n00:00:01,000 --> 00:59:00,000\r\nlong\r\n\r\n"
                  "2\r\n00:00:05,000 --> 00:00:06,250\r\n{\\an8}last\r\n\r\n"
                  "3\r\n00:00:06,750 --> 00:00:07,250 X1:1\r\nnext\r\n\r\n");
}

TEST_F(SubRipMergeTest, MixedFormatsAreRefusedBeforeAnythingIsWritten) {
    const std::string subRip = folder_.Write("a.srt", kTwoEntries);
    const std::string microDvd = folder_.Write("b.sub", "{1}{2}x\r\n");
    ExpectFailure(MergeParts({subRip, microDvd}, [] {}),
                  ToolFailure{ToolFailureKind::MixedFormats, microDvd, 0}, microDvd);
    ExpectFailure(MergeParts({microDvd, subRip}, [] {}),
                  ToolFailure{ToolFailureKind::MixedFormats, subRip, 0}, subRip);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("a.srt.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder_.File("b.sub.txt")));
}

TEST_F(SubRipMergeTest, FailingPart2KeepsPart1) {
    const std::string part1 = folder_.Write("p1.srt", "1\n00:00:01,000 --> 00:00:02,000\nx\n");
    // A part holding only blank lines has no entries.
    const std::string part2 = folder_.Write("p2.srt", "\r\n\r\n");
    ExpectFailure(MergeParts({part1, part2}, [] {}), ToolFailure{ToolFailureKind::EmptyPart, {}, 0},
                  part2);
    // Part 1's copy is already written when part 2 fails, and it stays.
    EXPECT_EQ(folder_.Read("p1.srt.txt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n\r\n");
    const std::string missing = folder_.File("missing.srt");
    ExpectFailure(MergeParts({part1, missing}, [] {}),
                  ToolFailure{ReadFailureKind::CannotOpen, {}, 0}, missing);
    EXPECT_EQ(folder_.Read("p1.srt.txt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n\r\n");
}

TEST(SubRipEstimate, RefusesSubRipFiles) {
    TempFolder folder;
    const std::string file = folder.Write("film.srt", kTwoEntries);
    // SubRip times give no frames to estimate from, so the result is NoFrames with an empty label.
    const RateEstimate estimate = EstimateFrameRate("30", file);
    ExpectFailure(estimate.failure, ToolFailure{ToolFailureKind::NoFrames, {}, 0}, file);
    EXPECT_EQ(estimate.label, "");
}

TEST(ConvertedPath, ReplacesTheExtension) {
    // true asks for the SubRip extension and false for MicroDVD; whatever extension the last name
    // has is replaced.
    EXPECT_EQ(ConvertedPath("dir/film.sub", true), "dir/film.srt");
    EXPECT_EQ(ConvertedPath("dir/film.txt", true), "dir/film.srt");
    EXPECT_EQ(ConvertedPath("film.srt", false), "film.sub");
    // A dot in a folder name is no extension, so the new one is appended.
    EXPECT_EQ(ConvertedPath("a.b/film", true), "a.b/film.srt");
    EXPECT_EQ(ConvertedPath("film.part1.srt", false), "film.part1.sub");
    // A leading dot starts no extension, and neither does a folder's dot.
    EXPECT_EQ(ConvertedPath(".hidden", true), ".hidden.srt");
    EXPECT_EQ(ConvertedPath("dir/..", true), "dir/...srt");
    const std::string sep = PathSep("");  // this platform's own separator
    // Checks the platform's own separator as well as the forward slash above.
    EXPECT_EQ(ConvertedPath("a.b" + sep + "film", true), "a.b" + sep + "film.srt");
    EXPECT_EQ(ConvertedPath("a.b" + sep + ".film", false), "a.b" + sep + ".film.sub");
}

TEST(FrameTimes, RoundToTheNearestAndRefuseNoRate) {
    // Milliseconds are frame * 1000 / rate rounded to the nearest, e.g. 250 * 1000 / 25 = 10000.
    EXPECT_EQ(FrameToMilliseconds(250, 25), 10000);
    EXPECT_EQ(FrameToMilliseconds(1, 23.976), 42);  // 41.708 ms
    EXPECT_EQ(FrameToMilliseconds(-25, 25), -1000);
    // A rate of zero or below, or a result too large, gives no value.
    EXPECT_EQ(FrameToMilliseconds(1, 0), std::nullopt);
    EXPECT_EQ(FrameToMilliseconds(1, -25), std::nullopt);
    EXPECT_EQ(FrameToMilliseconds(1e300, 25), std::nullopt);
    // Frames are milliseconds * rate / 1000, e.g. 1059 * 25 / 1000 = 26.475, which rounds to 26.
    EXPECT_EQ(MillisecondsToFrame(10000, 25), 250);
    EXPECT_EQ(MillisecondsToFrame(1020, 25), 26);  // 25.5 frames: halves to even
    EXPECT_EQ(MillisecondsToFrame(1059, 25), 26);  // 26.475
    EXPECT_EQ(MillisecondsToFrame(1, 0), std::nullopt);
}

TEST(FrameTimes, MicroDvdToSubRipAndBackGivesTheSameFrames) {
    // At each of these rates a frame lasts over 16 ms, while rounding to whole milliseconds moves
    // a time by at most 0.5 ms, so converting back lands on the starting frame.
    for (const double rate : {23.976, 24.0, 25.0, 29.97, 30.0, 50.0, 59.94, 60.0}) {
        for (double frame = -50; frame < 200000; frame += 7) {
            const auto ms = FrameToMilliseconds(frame, rate);
            ASSERT_TRUE(ms);
            ASSERT_EQ(MillisecondsToFrame(*ms, rate), frame) << rate << " " << frame;
        }
    }
}

class ConvertTest : public ::testing::Test {
protected:
    TempFolder folder_;
};

TEST_F(ConvertTest, MicroDvdToSubRipAndBackKeepsFramesAndText) {
    // A "|" splits an entry's text into lines, "{y:i}" is kept as plain text, and {1}{2} with no
    // text becomes an entry with empty text.
    const std::string microDvd =
        std::string(kBom) + "{0}{25}a|b\r\n{1000}{1100}{y:i}x||y|\r\n{1}{2}\r\n";
    const std::string input = folder_.Write("film.sub", microDvd);
    ASSERT_EQ(ConvertFile(input, 25, [] {}), std::nullopt);
    // At 25 fps frame 1000 is 40 s and frame 1 is 40 ms; the output replaces the ".sub" extension.
    EXPECT_EQ(folder_.Read("film.srt"),
              std::string(kBom) +
                  "1\r\n00:00:00,000 --> 00:00:01,000\r\na\r\nb\r\n\r\n"
                  "2\r\n00:00:40,000 --> 00:00:44,000\r\n{y:i}x\r\ny\r\n\r\n"
                  "3\r\n00:00:00,040 --> 00:00:00,080\r\n\r\n");

    // Conversion refuses to overwrite, so film.sub must be gone before converting back.
    std::filesystem::remove(input);
    ASSERT_EQ(ConvertFile(folder_.File("film.srt"), 25, [] {}), std::nullopt);
    // "||" and a last "|" held empty lines, which SubRip cannot hold.
    EXPECT_EQ(folder_.Read("film.sub"),
              std::string(kBom) + "{0}{25}a|b\r\n{1000}{1100}{y:i}x|y\r\n{1}{2}\r\n");
}

TEST_F(ConvertTest, NeverOverwritesAnExistingFile) {
    const std::string input = folder_.Write("film.sub", "{0}{25}a\r\n");
    folder_.Write("film.srt", "mine");
    const std::string output = folder_.File("film.srt");
    ExpectFailure(ConvertFile(input, 25, [] {}),
                  ToolFailure{ToolFailureKind::OutputExists, output, 0}, output);
    EXPECT_EQ(folder_.Read("film.srt"), "mine");
}

// A failed conversion leaves nothing behind: no output, no temporary file.
TEST_F(ConvertTest, FailuresNameTheirLineAndLeaveNothing) {
    const std::string microDvd = folder_.Write("bad.sub", "{0}{25}a\n\n{1}{2}b\n");
    // An empty second line inside a MicroDVD file is malformed.
    ExpectFailure(ConvertFile(microDvd, 25, [] {}), At(ReadFailureKind::MalformedLine, 2),
                  microDvd);

    const std::string subRip =
        folder_.Write("bad2.srt", "1\n00:00:00,000 --> 00:00:01,000\n\n2\nx\n");
    ExpectFailure(ConvertFile(subRip, 25, [] {}), At(ReadFailureKind::MalformedTimeLine, 5),
                  subRip);

    const std::string noRate = folder_.Write("rate.sub", "{0}{25}a\r\n");
    // A rate of zero cannot convert the first entry.
    ExpectFailure(ConvertFile(noRate, 0, [] {}), At(ToolFailureKind::BadConversion, 1), noRate);

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
        names.insert(entry.path().filename().string());
    // Only the three inputs remain in the folder.
    EXPECT_EQ(names, (std::set<std::string>{"bad.sub", "bad2.srt", "rate.sub"}));
}

}  // namespace
}  // namespace trelvo
