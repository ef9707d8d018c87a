// trelvo-tools on subtitle files as they are found: SubRip as other programs write it, WebVTT
// and SubStation Alpha, and the refusals of each, with the file and line a user is told.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tools_command.h"
#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;
using Files = std::map<std::string, std::string>;  // name in the folder -> bytes

// One command run: the files written into a fresh folder before it, its arguments, and what it
// must give back. outputs and out default to empty, so refusal rows can stop after err; a file
// named in neither inputs nor outputs is not checked.
struct WildRow {
    std::string name;
    Files inputs;
    std::vector<std::string> args;  // "@NAME" stands for the file's full path
    int status;
    std::string err;       // standard error, "@NAME" as in args
    Files outputs = {};    // files that must hold these bytes afterwards
    std::string out = {};  // standard output
};

// text with every "@NAME" of a file in the folder replaced by its full path.
std::string InFolder(const TempFolder& folder, std::string text) {
    // Scans left to right. The name after '@' runs over letters, digits and points, so in
    // "@film.srt:2: malformed" it stops at the colon: "film.srt" becomes the folder's path for
    // that name and ":2:" stays as written.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
        std::size_t end = at + 1;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.'))
            ++end;
        const std::string path = folder.File(text.substr(at + 1, end - at - 1));
        text.replace(at, end - at, path);
        // Resumes the search after the inserted path, so a '@' inside the path itself is never
        // taken for another name.
        at += path.size();
    }
    return text;
}

// Parameterised by WildRow; each row of the suite below is one instance of this test.
class FormatsInTheWildTest : public ::testing::TestWithParam<WildRow> {};

// Writes the row's inputs, expands "@NAME" in the arguments and in the expected error, runs the
// command, and compares status, standard error and standard output. Every input must then hold its
// original bytes, and each listed output must hold exactly the row's bytes.
TEST_P(FormatsInTheWildTest, DoesTheWorkOrSaysWhereTheFileIsWrong) {
    const WildRow& row = GetParam();
    TempFolder folder;
    for (const auto& [name, bytes] : row.inputs)
        folder.Write(name, bytes);
    std::vector<std::string> args;
    for (const std::string& arg : row.args)
        args.push_back(InFolder(folder, arg));
    // The views point into args, which must stay alive and unchanged until RunToolsCommand
    // returns.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;

    // The version string "1" only shows with --version, which no row passes.
    EXPECT_EQ(RunToolsCommand(views, "1", out, err), row.status);

    EXPECT_EQ(err.str(), InFolder(folder, row.err));
    EXPECT_EQ(out.str(), row.out);
    // Checked for every row, refusals and partial runs included, so a run cannot pass by rewriting
    // what it reads.
    for (const auto& [name, bytes] : row.inputs)
        EXPECT_EQ(folder.Read(name), bytes) << name << " changed";
    for (const auto& [name, bytes] : row.outputs)
        EXPECT_EQ(folder.Read(name), bytes) << name;
}

// LF endings, points for commas, a missing number, one-digit hours, extra blank lines, and a
// byte-order mark where two files were joined.
const std::string kWildSubRip =
    "1\n0:00:01.000 --> 0:00:02.000\nA\n\n\n0:00:03.250 --> 0:00:04.000\nB\n\n"
    "\xEF\xBB\xBF"
    "3\n00:00:05,000 --> 00:00:06,000\nC\n";
// WebVTT in the forms a converter must clean: a NOTE block, a cue setting (line:0), an <i> tag, an
// &amp; entity, a cue identifier (cue-2), and voice tags over two lines. In kSrtFromWebVtt only
// the text remains, "&amp;" reads "&", and the two voice lines stay two lines.
const std::string kWebVtt =
    "WEBVTT\n\nNOTE made by a tool\n\n00:01.000 --> 00:02.500 line:0\n<i>Hi</i> &amp; bye\n\n"
    "cue-2\n00:03.000 --> 00:04.000\n<v A>a</v>\n<v B>b</v>\n";
// SubStation Alpha with CRLF endings. Text is the last Format field, so its comma stays in "Hello,
// world". The {\i1} and {\i0} overrides are dropped and \N becomes a line break, as
// AssConvertedToSubRip expects. Times are in hundredths: 0:00:01.00 is 1 s.
const std::string kAss =
    "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[V4+ Styles]\r\nFormat: Name, Fontname\r\n"
    "Style: Default,Arial\r\n\r\n[Events]\r\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
    "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,{\\i1}Hello{\\i0}, world\\Nsecond\r\n";
// SubRip with CRLF endings, numbered from 1 (the identifier "cue-2" gives way to 2), with a blank
// line after each entry.
const std::string kSrtFromWebVtt =
    "1\r\n00:00:01,000 --> 00:00:02,500\r\nHi & bye\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\na\r\nb\r\n\r\n";
// The tail of the refusal; each row puts the format's name in front, as in "WebVTT files are not
// re-timed".
const std::string kNotRetimed = " files are not re-timed or merged; convert them to SubRip first\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, FormatsInTheWildTest,
    ::testing::Values(
        WildRow{"SubRipMalformedFirstTimeLineFailsAtIt",
                {{"film.srt", "1\r\n00:01:39 --> 00:01:41,040\r\nHello\r\n"}},
                {"convert", "@film.srt", "--fps", "25"},
                1,
                "trelvo-tools: @film.srt:2: malformed SubRip time line "
                "(HH:MM:SS,mmm --> HH:MM:SS,mmm)\n"},
        WildRow{"SubRipNegativeTimeRefusedAtItsLine",
                {{"film.srt",
                  "1\n00:00:01,000 --> 00:00:02,000\nA\n\n"
                  "2\n-00:00:01,000 --> 00:00:02,000\nB\n"}},
                {"retime", "@film.srt", "--from", "25", "--to", "25"},
                1,
                "trelvo-tools: @film.srt:6: malformed SubRip time line "
                "(HH:MM:SS,mmm --> HH:MM:SS,mmm)\n",
                {{"film.srt.txt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"}}},
        WildRow{"SubRipInTheWildMovedByExactlyHalfASecond",
                {{"film.srt", kWildSubRip}},
                {"retime", "@film.srt", "--from", "25", "--to", "25", "--delay", "0.5"},
                0,
                "",
                {{"film.srt.txt",
                  "1\r\n00:00:01,500 --> 00:00:02,500\r\nA\r\n\r\n"
                  "2\r\n00:00:03,750 --> 00:00:04,500\r\nB\r\n\r\n"
                  "3\r\n00:00:05,500 --> 00:00:06,500\r\nC\r\n\r\n"}}},
        WildRow{"SubRipDelayNegativeFraction",
                {{"film.srt", "1\n00:00:02,000 --> 00:00:03,000\nA\n"}},
                {"retime", "@film.srt", "--from", "25", "--to", "25", "--delay=-1.25"},
                0,
                "",
                {{"film.srt.txt", "1\r\n00:00:00,750 --> 00:00:01,750\r\nA\r\n\r\n"}}},
        WildRow{"SubRipDelayMinutesAndSecondsWithFraction",
                {{"film.srt", "1\n00:00:02,000 --> 00:00:03,000\nA\n"}},
                {"retime", "@film.srt", "--from", "25", "--to", "25", "--delay", "0:2.25"},
                0,
                "",
                {{"film.srt.txt", "1\r\n00:00:04,250 --> 00:00:05,250\r\nA\r\n\r\n"}}},
        WildRow{"MicroDvdDelayStaysInWholeSeconds",
                {{"film.sub", "{100}{200}A\r\n"}},
                {"retime", "@film.sub", "--from", "25", "--to", "25", "--delay", "0.5"},
                0,
                "",
                {{"film.sub.txt", "{100}{200}A\r\n"}}},
        WildRow{"NegativeMicroDvdFramesAreCountedWhenClamped",
                {{"film.sub", "{-50}{-25}a\r\n{-10}{25}b\r\n{25}{50}c\r\n"}},
                {"convert", "@film.sub", "--fps", "25"},
                0,
                "trelvo-tools: @film.sub: 2 entries before frame 0 written at 00:00:00,000\n",
                {{"film.srt",
                  "1\r\n00:00:00,000 --> 00:00:00,000\r\na\r\n\r\n"
                  "2\r\n00:00:00,000 --> 00:00:01,000\r\nb\r\n\r\n"
                  "3\r\n00:00:01,000 --> 00:00:02,000\r\nc\r\n\r\n"}}},
        WildRow{"WebVttConvertedToSubRip",
                {{"film.vtt", kWebVtt}},
                {"convert", "@film.vtt", "--fps", "25"},
                0,
                "",
                {{"film.srt", kSrtFromWebVtt}}},
        WildRow{"WebVttWithCrLfToMicroDvd",
                {{"film.vtt", "WEBVTT\r\n\r\n00:01.000 --> 00:02.000\r\nx\r\ny\r\n"}},
                {"convert", "@film.vtt", "--fps", "25", "--to", "sub"},
                0,
                "",
                {{"film.sub", "{25}{50}x|y\r\n"}}},
        WildRow{
            "AssConvertedToSubRip",
            {{"film.ass", kAss}},
            {"convert", "@film.ass", "--fps", "25"},
            0,
            "",
            {{"film.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello, world\r\nsecond\r\n\r\n"}}},
        WildRow{"AssConvertedToMicroDvd",
                {{"film.ass", kAss}},
                {"convert", "@film.ass", "--fps", "25", "--to", "sub"},
                0,
                "",
                {{"film.sub", "{25}{50}Hello, world|second\r\n"}}},
        WildRow{"AssPlaysInItsSeconds",
                {{"film.ass", kAss}},
                {"schedule", "@film.ass", "--fps", "0"},
                0,
                "",
                {},
                "1\tshow\t0\tHello, world|second\n2\tclear\t0\n2\tstop\t0:0:2\n"},
        WildRow{"WebVttPlaysInItsSeconds",
                {{"film.vtt", kWebVtt}},
                {"schedule", "@film.vtt", "--fps", "0"},
                0,
                "",
                {},
                "1\tshow\t0\tHi & bye\n2\tclear\t0\n3\tshow\t1\ta|b\n4\tclear\t1\n"
                "4\tstop\t0:0:4\n"},
        WildRow{"ConvertIntoItsOwnFormatRefused",
                {{"film.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n"}},
                {"convert", "@film.srt", "--fps", "25", "--to", "srt"},
                1,
                "trelvo-tools: @film.srt: is SubRip already\n"},
        WildRow{"WebVttWithoutHeader",
                {{"film.vtt", "00:01.000 --> 00:02.000\nx\n"}},
                {"schedule", "@film.vtt", "--fps", "25"},
                1,
                "trelvo-tools: @film.vtt:1: WebVTT file without its WEBVTT header line\n"},
        WildRow{"WebVttCueEndingBeforeItStarts",
                {{"film.vtt", "WEBVTT\n\n00:05.000 --> 00:01.000\nx\n"}},
                {"convert", "@film.vtt", "--fps", "25"},
                1,
                "trelvo-tools: @film.vtt:3: subtitle ends before it starts\n"},
        WildRow{"AssFormatLineWithoutText",
                {{"film.ass",
                  "[Events]\nFormat: Layer, Start, End, Style\n"
                  "Dialogue: 0,0:00:01.00,0:00:02.00,x\n"}},
                {"convert", "@film.ass", "--fps", "25"},
                1,
                "trelvo-tools: @film.ass:2: SubStation Alpha Format line without its Start, End "
                "or Text field\n"},
        WildRow{"AssDialogueBeforeFormat",
                {{"film.ass", "[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,x\n"}},
                {"schedule", "@film.ass", "--fps", "25"},
                1,
                "trelvo-tools: @film.ass:2: SubStation Alpha Dialogue line before the events' "
                "Format line\n"},
        WildRow{"WebVttRetimeRefusedNamingTheFormat",
                {{"film.vtt", kWebVtt}},
                {"retime", "@film.vtt", "--from", "25", "--to", "25"},
                1,
                "trelvo-tools: @film.vtt: WebVTT" + kNotRetimed},
        WildRow{"AssMergeRefusedNamingTheFormat",
                {{"a.sub", "{1}{2}x\r\n"}, {"b.ass", kAss}},
                {"merge", "@a.sub", "@b.ass"},
                1,
                "trelvo-tools: @b.ass: SubStation Alpha" + kNotRetimed},
        WildRow{"WebVttHasNoFramesToEstimateFrom",
                {{"film.vtt", kWebVtt}},
                {"estimate", "@film.vtt", "--duration", "30"},
                1,
                "trelvo-tools: @film.vtt: a WebVTT file has no frames to estimate from\n"}),
    test::RowName{});

// Runs a refused retime and a refused merge of one WebVTT file, then checks once that neither
// wrote the input's path plus ".txt", the name the retime rows above write to.
TEST(FormatsInTheWild, RefusedRetimeAndMergeCreateNothing) {
    TempFolder folder;
    // Write's result serves directly as the path argument, so no "@NAME" expansion is needed here.
    const std::string vtt = folder.Write("film.vtt", kWebVtt);
    const std::vector<std::string> retime = {"retime", vtt, "--from", "25", "--to", "25"};
    const std::vector<std::string> merge = {"merge", vtt, vtt};
    for (const auto& args : {retime, merge}) {
        // The views are rebuilt on each pass because they point into that pass's own argument
        // list.
        const std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunToolsCommand(views, "1", out, err), kExitFailure);
    }
    EXPECT_FALSE(std::filesystem::exists(vtt + ".txt"));
}

}  // namespace
}  // namespace trelvo
