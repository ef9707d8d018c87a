/*
 * Runs RunToolsCommand on argument lists through RunTools, which returns the exit status and all
 * the text written to standard output and standard error, on files written into a temporary
 * folder. Parameterised suites cover usage errors, the --verbose encoding lines, the schedule
 * listing and its refusals. Single tests cover help and version, negative delays, partial output
 * on failure, refusals that create nothing, convert's refusal to overwrite, SubRip retime and
 * merge, and estimate. Outputs are read back beside the input: the input's name plus ".txt" for
 * retime and merge, and the same name with the other format's extension for convert.
 */
#include "cli/tools_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

// One run's exit status and its two streams as text.
struct ToolsRun {
    int status;
    std::string out;
    std::string err;
};

// Passes "9.9" as the version, which HelpAndVersionGoToStandardOutput expects to see printed. The
// views point into args, which the caller keeps alive across the call.
ToolsRun RunTools(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunToolsCommand(views, "9.9", out, err);
    return {status, out.str(), err.str()};
}

// A command line that must stop at argument checking, and the message standard error must start
// with.
struct UsageRow {
    std::string name;
    std::vector<std::string> args;
    std::string message;  // the first line on standard error
};

class UsageTest : public ::testing::TestWithParam<UsageRow> {};

// "FILE" becomes a real one-entry MicroDVD file, so only the arguments can fail. Each row must
// exit with kExitUsage and print its message as the first line, followed by the full usage holding
// the retime line. Standard output stays empty and no a.sub.txt appears.
TEST_P(UsageTest, ExitsTwoWithUsageAndTouchesNothing) {
    TempFolder folder;
    const std::string file = folder.Write("a.sub", "{1}{2}a\r\n");
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "FILE" ? file : arg);

    const ToolsRun run = RunTools(args);

    EXPECT_EQ(run.status, kExitUsage);
    // When the error has no newline, find gives npos and the whole error is compared.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().message);
    EXPECT_NE(run.err.find("usage: trelvo-tools retime"), std::string::npos);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(file + ".txt"));
}

// With no arguments the first line is the usage itself. --fps belongs to convert and schedule, so
// retime calls it unknown. retime takes exactly one file and merge exactly two.
INSTANTIATE_TEST_SUITE_P(
    Rows, UsageTest,
    ::testing::Values(
        UsageRow{"NoArguments",
                 {},
                 "usage: trelvo-tools retime FILE --from RATE --to RATE "
                 "[--delay CLOCK]"},
        UsageRow{"UnknownCommand", {"resync", "FILE"}, "trelvo-tools: unknown command resync"},
        UsageRow{"MissingRate", {"retime", "FILE", "--from", "25"}, "trelvo-tools: missing --to"},
        UsageRow{"OptionWithoutValue",
                 {"retime", "FILE", "--from", "25", "--to"},
                 "trelvo-tools: --to needs a value"},
        UsageRow{"UnknownOption",
                 {"retime", "FILE", "--from", "1", "--to", "2", "--fps", "3"},
                 "trelvo-tools: unknown option --fps"},
        UsageRow{"OneMergePart", {"merge", "FILE"}, "trelvo-tools: expected 2 files"},
        UsageRow{"TwoFilesToRetime",
                 {"retime", "FILE", "FILE", "--from", "1", "--to", "2"},
                 "trelvo-tools: expected 1 file"}),
    test::RowName{});

// Help for merge alone still lists schedule's line. Both requests exit kExitOk with their text on
// standard output, and the version line is the program's name followed by the string RunTools
// passes.
TEST(ToolsCommandTest, HelpAndVersionGoToStandardOutput) {
    const ToolsRun help = RunTools({"merge", "--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_NE(help.out.find("schedule FILE --fps RATE"), std::string::npos);
    const ToolsRun version = RunTools({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_EQ(version.out, "trelvo-tools 9.9\n");
}

// Either spelling takes "-5" as the delay's value, not as an option, and the file may come after
// the options. Frames 200 and 300 at 25 are 8 s and 12 s. Five seconds earlier they are 3 s and 7
// s, which at 23.976 frames a second are 71.9 and 167.8, written as 72 and 168.
TEST(ToolsCommandTest, RetimeTakesNegativeDelayAsValueInBothSpellings) {
    TempFolder folder;
    const std::string file = folder.Write("a.sub", "{200}{300}Hola\r\n");
    // The second pass starts with a.sub.txt already written by the first and must still succeed.
    for (const auto& delay :
         {std::vector<std::string>{"--delay", "-5"}, std::vector<std::string>{"--delay=-5"}}) {
        std::vector<std::string> args = {"retime", "--from", "25", "--to", "23.976", file};
        args.insert(args.end(), delay.begin(), delay.end());
        const ToolsRun run = RunTools(args);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(folder.Read("a.sub.txt"), "{72}{168}Hola\r\n");
    }
}

TEST(ToolsCommandTest, FailureNamesFileAndLineAndKeepsPartialOutput) {
    TempFolder folder;
    // An empty line before the end is no blank line at the end: it stays malformed.
    const std::string file = folder.Write("a.sub", "{1}{2}a\r\n\n{3}{4}b\n");
    const ToolsRun run = RunTools({"retime", file, "--from", "25", "--to", "25"});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.err,
              "trelvo-tools: " + file + ":2: malformed line (a field without its closing brace)\n");
    EXPECT_EQ(folder.Read("a.sub.txt"), "{1}{2}a\r\n");
}

// A folder given as the file is refused by name, and no ".txt" appears beside it.
TEST(ToolsCommandTest, RetimeOfAFolderCreatesNothing) {
    TempFolder folder;
    const ToolsRun run = RunTools({"retime", folder.Folder(), "--from", "25", "--to", "25"});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.err, "trelvo-tools: " + folder.Folder() + ": not a regular file\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Folder() + ".txt"));
}

// part1 + ".txt" is the name merge writes to, so as part 2 it is refused from its name alone. That
// file does not exist, the message carries no line number, and nothing is created.
TEST(ToolsCommandTest, MergeRefusalNamesNoLine) {
    TempFolder folder;
    const std::string part1 = folder.Write("a.sub", "{1}{2}a\r\n");
    const ToolsRun run = RunTools({"merge", part1, part1 + ".txt"});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.err, "trelvo-tools: " + part1 + ".txt: part 2 is the merged file itself\n");
    EXPECT_FALSE(std::filesystem::exists(part1 + ".txt"));
}

// convert writes film.srt beside film.sub and turns the '|' in "a|b" into two lines; {25}{50} at
// 25 is 1 s to 2 s. A second run finds film.srt and refuses it. Converting film.srt back would
// write film.sub, the input, so that is refused and film.sub keeps its bytes.
TEST(ToolsCommandTest, ConvertWritesTheOtherFormatBesideAndNeverOverwrites) {
    TempFolder folder;
    const std::string file = folder.Write("film.sub", "{25}{50}a|b\r\n");
    const ToolsRun run = RunTools({"convert", file, "--fps", "25"});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(folder.Read("film.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\nb\r\n\r\n");

    const ToolsRun again = RunTools({"convert", file, "--fps", "25"});
    EXPECT_EQ(again.status, kExitFailure);
    EXPECT_EQ(again.err,
              "trelvo-tools: " + folder.File("film.srt") + ": already exists; not overwritten\n");

    const ToolsRun back = RunTools({"convert", folder.File("film.srt"), "--fps", "25"});
    EXPECT_EQ(back.status, kExitFailure);  // film.sub is the input itself
    EXPECT_EQ(folder.Read("film.sub"), "{25}{50}a|b\r\n");
}

// Here the rates 25 and 30 change nothing; only the -1 s delay moves 1–2 s to 0–1 s. Merging the
// file with itself rewrites a.srt.txt with entries 1 and 2, the second copy at 3–4 s. Mixed parts
// are refused naming the second, and estimate refuses SubRip because it has no frames.
TEST(ToolsCommandTest, SubRipRetimeAndMergeWriteSubRipAndMixedPartsAreRefused) {
    TempFolder folder;
    const std::string subRip = folder.Write("a.srt", "1\n00:00:01,000 --> 00:00:02,000\nx\n");
    const std::string microDvd = folder.Write("b.sub", "{1}{2}y\r\n");
    EXPECT_EQ(RunTools({"retime", subRip, "--from", "25", "--to", "30", "--delay=-1"}).status,
              kExitOk);
    EXPECT_EQ(folder.Read("a.srt.txt"), "1\r\n00:00:00,000 --> 00:00:01,000\r\nx\r\n\r\n");
    EXPECT_EQ(RunTools({"merge", subRip, subRip}).status, kExitOk);
    EXPECT_EQ(folder.Read("a.srt.txt"),
              "1\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n\r\n"
              "2\r\n00:00:03,000 --> 00:00:04,000\r\nx\r\n\r\n");
    const ToolsRun mixed = RunTools({"merge", subRip, microDvd});
    EXPECT_EQ(mixed.status, kExitFailure);
    EXPECT_EQ(mixed.err,
              "trelvo-tools: " + microDvd + ": one part is SubRip and the other MicroDVD\n");
    const ToolsRun estimate = RunTools({"estimate", subRip, "--duration", "30"});
    EXPECT_EQ(estimate.status, kExitFailure);
    EXPECT_EQ(estimate.err,
              "trelvo-tools: " + subRip + ": a SubRip file has no frames to estimate from\n");
}

// said[i] names the encoding reported for one input: "UTF-16LE" stands for file A, anything else
// for file B.
struct VerboseRow {
    std::string name;
    std::vector<std::string> args;  // A and B stand for the files
    std::vector<std::string> said;  // per file on standard error, in order
};

class VerboseTest : public ::testing::TestWithParam<VerboseRow> {};

// The tools that keep the text bytes name the mark they read them by, each input on its line,
// before the work; without --verbose they say nothing.
TEST_P(VerboseTest, NamesTheMarkEachInputWasReadBy) {
    TempFolder folder;
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps the embedded NUL bytes. a.sub opens with the
    // UTF-16LE byte-order mark, and b.sub is plain bytes.
    const std::string a = folder.Write("a.sub", "\xFF\xFE{\0001\0}\0{\0002\0}\0x\0\r\0\n\0"s);
    const std::string b = folder.Write("b.sub", "{3}{4}y\r\n");
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "A" ? a : arg == "B" ? b : arg);
    std::string expected;
    for (std::size_t i = 0; i < GetParam().said.size(); ++i)
        expected += "trelvo-tools: " + (GetParam().said[i] == "UTF-16LE" ? a : b) + ": encoding " +
                    GetParam().said[i] + "\n";

    const ToolsRun run = RunTools(args);
    // Only the front of standard error is compared here; the rest is the command's usual output,
    // checked below.
    EXPECT_EQ(run.err.substr(0, expected.size()), expected);
    args.pop_back();  // --verbose
    // Removes the first run's outputs so the second run sees the same folder; otherwise convert
    // would refuse to overwrite b.srt.
    for (const char* output : {"a.sub.txt", "b.sub.txt", "b.srt"})
        std::filesystem::remove(folder.File(output));
    // Without the last argument, --verbose, standard error must be exactly what followed the
    // encoding lines, so --verbose adds only those lines, even for the refused merge.
    EXPECT_EQ(RunTools(args).err, run.err.substr(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VerboseTest,
    ::testing::Values(VerboseRow{"RetimeUtf16",
                                 {"retime", "A", "--from", "1", "--to", "1", "--verbose"},
                                 {"UTF-16LE"}},
                      VerboseRow{"RetimeBytes",
                                 {"retime", "B", "--from", "1", "--to", "1", "--verbose"},
                                 {"8-bit or UTF-8, bytes kept"}},
                      VerboseRow{"MergeEachPartEvenWhenRefused",
                                 {"merge", "A", "B", "--verbose"},
                                 {"UTF-16LE", "8-bit or UTF-8, bytes kept"}},
                      VerboseRow{"ConvertKeepingBytes",
                                 {"convert", "B", "--fps", "25", "--verbose"},
                                 {"8-bit or UTF-8, bytes kept"}}),
    test::RowName());

// With --duration 0 it prints an empty line; "0:00" reads as zero seconds and is refused with a
// message that names no file.
TEST(ToolsCommandTest, EstimatePrintsTheLabelOnOneLine) {
    TempFolder folder;
    const std::string file = folder.Write("a.sub", "{100}{719}Fin\r\n");
    EXPECT_EQ(RunTools({"estimate", file, "--duration", "30"}).out, " 23.966\n");
    EXPECT_EQ(RunTools({"estimate", file, "--duration", "0"}).out, "\n");
    const ToolsRun failed = RunTools({"estimate", file, "--duration", "0:00"});
    EXPECT_EQ(failed.status, kExitFailure);
    EXPECT_EQ(failed.err, "trelvo-tools: duration reads as zero seconds or is out of range\n");
}

// The engine's three-entry scenarios: (3, 5, A), (5, 6, B), (20, 22, C) in seconds.
constexpr const char* kThreeEntries = "{3}{5}A\r\n{5}{6}B\r\n{20}{22}C|D\r\n";

// A schedule file, its options and the exact listing. Each event line holds the time, show or
// clear, the entry's index from 0 and, for show, its text. A last stop line writes the end as
// 0:0:22 for 22 s.
struct ScheduleRow {
    std::string name;
    std::string file;
    std::vector<std::string> options;
    std::string out;
};

class ScheduleTest : public ::testing::TestWithParam<ScheduleRow> {};

// The file is always named a.sub, yet a SubRip body in it is still read as SubRip, as the SubRip
// rows show.
TEST_P(ScheduleTest, PrintsEveryShowClearAndTheStop) {
    TempFolder folder;
    const std::string file = folder.Write("a.sub", GetParam().file);
    std::vector<std::string> args = {"schedule", file};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const ToolsRun run = RunTools(args);
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
}

// Without --exact, times are whole seconds. At --fps 1 frames are seconds: B, which starts as A
// ends at 5, shows at 6 and clears at 7. 00:00:03,999 shows at 3, and a zero-length entry lasts
// one second. --start 4 skips A, which has already started. With --exact, times are milliseconds:
// frame 262 at 25 is 10480. Frames 3 and 5 at 2 are 1500 and 2500, so from 2 s A shows at 2000.
// Overlapping SubRip entries show together.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScheduleTest,
    ::testing::Values(ScheduleRow{"FromZero",
                                  kThreeEntries,
                                  {"--fps", "1"},
                                  "3\tshow\t0\tA\n5\tclear\t0\n6\tshow\t1\tB\n7\tclear\t1\n"
                                  "20\tshow\t2\tC|D\n22\tclear\t2\n22\tstop\t0:0:22\n"},
                      ScheduleRow{"FromFourSkipsTheEntryAlreadyStarted",
                                  kThreeEntries,
                                  {"--fps", "1", "--start", "4"},
                                  "5\tshow\t1\tB\n6\tclear\t1\n20\tshow\t2\tC|D\n22\tclear\t2\n"
                                  "22\tstop\t0:0:22\n"},
                      ScheduleRow{"PastTheLastStartBeginsWithTheFirst",
                                  kThreeEntries,
                                  {"--fps", "1", "--start", "0:25"},
                                  "26\tshow\t0\tA\n27\tclear\t0\n28\tshow\t1\tB\n29\tclear\t1\n"
                                  "30\tshow\t2\tC|D\n31\tclear\t2\n31\tstop\t0:0:31\n"},
                      ScheduleRow{"OneEntry",
                                  "{3}{5}A",
                                  {"--fps", "1"},
                                  "3\tshow\t0\tA\n5\tclear\t0\n5\tstop\t0:0:5\n"},
                      ScheduleRow{"EntryEndingAsItStartsShowsForOneSecond",
                                  "{5}{5}X",
                                  {"--fps", "1"},
                                  "5\tshow\t0\tX\n6\tclear\t0\n6\tstop\t0:0:6\n"},
                      ScheduleRow{"FramesTurnedIntoSeconds",
                                  "{75}{125}A",
                                  {"--fps", "25"},
                                  "3\tshow\t0\tA\n5\tclear\t0\n5\tstop\t0:0:5\n"},
                      ScheduleRow{"SubRipInItsSecondsWhateverTheRate",
                                  "1\n00:00:03,999 --> 00:00:05,000\n<i>A</i>\nB\n",
                                  {"--fps", "0"},
                                  "3\tshow\t0\tA|B\n5\tclear\t0\n5\tstop\t0:0:5\n"},
                      // The exact way: milliseconds, overlaps together, no blank between
                      // back-to-back entries, the one-second rule.
                      ScheduleRow{"ExactSubRipOverlapsAndBackToBack",
                                  "1\n00:00:01,500 --> 00:00:03,000\nA\n\n"
                                  "2\n00:00:02,000 --> 00:00:04,250\nB\n\n"
                                  "3\n00:00:04,250 --> 00:00:04,250\nC\n",
                                  {"--fps", "0", "--exact"},
                                  "1500\tshow\t0\tA\n2000\tshow\t1\tB\n3000\tclear\t0\n"
                                  "4250\tclear\t1\n4250\tshow\t2\tC\n5250\tclear\t2\n"
                                  "5250\tstop\t0:0:5\n"},
                      ScheduleRow{"ExactFromAPositionShowsWhatRunsThere",
                                  kThreeEntries,
                                  {"--exact", "--fps", "2", "--start", "2"},
                                  "2000\tshow\t0\tA\n2500\tclear\t0\n2500\tshow\t1\tB\n"
                                  "3000\tclear\t1\n10000\tshow\t2\tC|D\n11000\tclear\t2\n"
                                  "11000\tstop\t0:0:11\n"},
                      ScheduleRow{"ExactMicroDvdKeepsTheFramesMilliseconds",
                                  "{262}{300}A",
                                  {"--fps", "25", "--exact"},
                                  "10480\tshow\t0\tA\n12000\tclear\t0\n12000\tstop\t0:0:12\n"}),
    test::RowName{});

struct ScheduleRefusalRow {
    std::string name;
    std::string file;
    std::vector<std::string> options;
    std::string reason;  // standard error after "trelvo-tools: FILE"
};

class ScheduleRefusalTest : public ::testing::TestWithParam<ScheduleRefusalRow> {};

TEST_P(ScheduleRefusalTest, ExitsOneWithTheReason) {
    TempFolder folder;
    const std::string file = folder.Write("a.sub", GetParam().file);
    std::vector<std::string> args = {"schedule", file};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const ToolsRun run = RunTools(args);
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.out, "");
    // A reason beginning with ':' follows the file's path; any other follows "trelvo-tools: "
    // directly, as the start-time reason does.
    EXPECT_EQ(run.err, "trelvo-tools: " + (GetParam().reason[0] == ':' ? file : "") +
                           GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScheduleRefusalTest,
    ::testing::Values(ScheduleRefusalRow{"RateZero",
                                         "{3}{5}A",
                                         {"--fps", "0"},
                                         ":1: frame rate reads 0 or a second is out of range"},
                      ScheduleRefusalRow{"MalformedLine",
                                         "{3}{5}A\r\n{4",
                                         {"--fps", "1"},
                                         ":2: malformed line (a field without its closing brace)"},
                      ScheduleRefusalRow{"EmptyFile", "", {"--fps", "1"}, ": no subtitles to play"},
                      ScheduleRefusalRow{"SubRipMalformedTimeLine",
                                         "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
                                         "2\r\n00:00:03 --> 00:00:05,000\r\nB\r\n",
                                         {"--fps", "1"},
                                         ":6: malformed SubRip time line "
                                         "(HH:MM:SS,mmm --> HH:MM:SS,mmm)"},
                      ScheduleRefusalRow{"StartOutOfRange",
                                         "{3}{5}A",
                                         {"--fps", "1", "--start", "9999999999"},
                                         "start time out of range"}),
    test::RowName{});

}  // namespace
}  // namespace trelvo
