/*
 * Runs one trelvo-tools command. RunToolsCommand answers help and version itself; otherwise it
 * finds the command named by the first argument in the Commands table, parses the remaining
 * arguments against that command's shape, rejects an unknown --encoding, and calls the command's
 * run function through RunCaught. Each run function reads its options from the CommandLine, calls
 * the matching tool or playback simulation, and reports a failure on err as "trelvo-tools:
 * file:line: reason" with kExitFailure. Usage errors print the message and the usage text and
 * return kExitUsage. Only help, version, the estimate label and schedule events go to out.
 */
#include "cli/tools_command.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "formats/number_text.h"
#include "formats/text_encoding.h"
#include "formats/text_lines.h"
#include "formats/text_rules.h"
#include "platform/file_names.h"
#include "playback/exact_simulation.h"
#include "playback/playback_simulation.h"
#include "tools/convert.h"
#include "tools/frame_rate_estimate.h"
#include "tools/merge.h"
#include "tools/retime.h"

namespace trelvo {
namespace {

constexpr std::string_view kProgram = "trelvo-tools";

constexpr std::string_view kUsage =
    "usage: trelvo-tools retime FILE --from RATE --to RATE [--delay CLOCK]\n"
    "                            [--verbose]\n"
    "       trelvo-tools merge PART1 PART2 [--verbose]\n"
    "       trelvo-tools estimate FILE --duration CLOCK\n"
    "       trelvo-tools schedule FILE --fps RATE [--start CLOCK] [--exact] [--encoding NAME]\n"
    "                              [--verbose]\n"
    "       trelvo-tools convert FILE --fps RATE [--to srt|sub] [--to-utf8 [--encoding NAME]]\n"
    "                             [--verbose]\n"
    "       trelvo-tools --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "  retime    writes FILE.txt: every frame converted from one rate to the other,\n"
    "            halves rounding up, plus the delay in frames of the new rate\n"
    "            (SubRip: the times are kept and only the delay moves them)\n"
    "  merge     writes PART1.txt: part 1, then part 2 shifted behind part 1's last end\n"
    "            frame (SubRip: end time); both parts must be of the same format\n"
    "  estimate  prints the frame rate that fits the film's duration (MicroDVD only)\n"
    "  schedule  plays FILE on a simulated clock; prints one tab-separated line per event:\n"
    "            SECOND show INDEX TEXT, SECOND clear INDEX, and last SECOND stop H:M:S\n"
    "            (--fps is not used for a SubRip file); with --exact, as the exact way\n"
    "            plays it: SECOND is then milliseconds, and entries that overlap are\n"
    "            shown together (about 40 bytes per entry are held to order them)\n"
    "  convert   writes FILE in the other format beside it, the extension replaced\n"
    "            (film.sub -> film.srt, film.srt -> film.sub); WebVTT and SubStation\n"
    "            Alpha to SubRip, or to MicroDVD with --to sub; never overwrites a file;\n"
    "            the text bytes are kept (UTF-16 stays UTF-16) unless --to-utf8\n"
    "\n"
    "FILE is MicroDVD ({start}{end}text), SubRip (.srt), WebVTT (.vtt) or SubStation\n"
    "Alpha (.ssa, .ass), told apart by its first lines; retime and merge write the\n"
    "format read (MicroDVD or SubRip; SubRip delays to the millisecond: 0.5, -1.25)\n"
    "and keep the text bytes.\n"
    "The encoding of the text (for schedule and --to-utf8) is worked out from the\n"
    "file: a byte-order mark, valid UTF-8, a detector, the code page of the user's\n"
    "language, else WINDOWS-1252; --encoding NAME (CP1251, GB18030...) sets it for\n"
    "files without a UTF-16 mark. --verbose says on standard error which was used\n"
    "(retime, merge and convert without --to-utf8: the mark the bytes were read by).\n"
    "\n"
    "RATE is a number (23.976); CLOCK is seconds, M:S or H:M:S (-5, 1:30, 1:02:03).\n"
    "Exit status: 0 done, 1 the work failed (partial output is kept), 2 usage error.\n";

// The usage text follows the message so the user sees the forms the commands accept.
int UsageFailure(std::ostream& err, std::string_view message) {
    err << kProgram << ": " << message << '\n' << kUsage;
    return kExitUsage;
}

// The file and line appear only when they are known. A line of 0 or less gives "trelvo-tools:
// film.sub: reason", and an empty file name leaves the reason alone.
int Report(std::ostream& err, const ToolFailure& failure) {
    err << kProgram << ": ";
    if (!failure.file.empty()) {
        err << failure.file << ':';
        if (failure.line > 0)
            err << failure.line << ':';
        err << ' ';
    }
    err << FailureReason(failure) << '\n';
    return kExitFailure;
}

// Says which encoding a file was read in, when asked to.
void TellEncoding(const CommandLine& line, const std::string& file, std::string_view encoding,
                  std::ostream& err) {
    // verbose is a switch, stored with an empty value, so its presence alone asks for the report.
    if (line.options.contains("verbose"))
        err << kProgram << ": " << file << ": encoding " << encoding << '\n';
}

// The same for a tool that keeps the text bytes: the mark they are read by, if any.
void TellKeptEncoding(const CommandLine& line, const std::string& file, std::ostream& err) {
    if (!line.options.contains("verbose"))
        return;
    // The file is opened once more only to read its mark. An empty name means no mark was
    // recognised, and the tools then keep the bytes as they are.
    const std::string_view mark = NameOf(TextLineReader(file).Encoding());
    TellEncoding(line, file, mark.empty() ? "8-bit or UTF-8, bytes kept" : mark, err);
}

int RunRetime(const CommandLine& line, std::ostream&, std::ostream& err) {
    const std::string& file = line.files[0];
    // from and to are required in retime's shape, so these lookups never fall back to the empty
    // text.
    const double orig = ReadNumber(TrimBlanks(line.Option("from", "")));
    const double dest = ReadNumber(TrimBlanks(line.Option("to", "")));
    TellKeptEncoding(line, file, err);
    // The delay is handed over as a function that returns its text, "0" when --delay was not
    // given.
    const auto failure = RetimeFile(
        file, orig, dest, [&line] { return line.Option("delay", "0"); }, [] {});
    return failure ? Report(err, *failure) : kExitOk;
}

int RunConvert(const CommandLine& line, std::ostream&, std::ostream& err) {
    const std::string& file = line.files[0];
    // The file is checked before --to, so a file that cannot be opened fails with status 1 even
    // when --to is also wrong.
    if (!IsPlainFile(file))
        return Report(err, {ReadFailureKind::CannotOpen, file});
    const std::string to = line.Option("to", "");
    if (!to.empty() && to != "srt" && to != "sub")
        return UsageFailure(err, "--to takes srt or sub");
    // With no --to the target is ConvertTarget::Other; "srt" picks SubRip and "sub" picks
    // MicroDVD.
    const ConvertTarget target = to.empty()    ? ConvertTarget::Other
                                 : to == "srt" ? ConvertTarget::SubRip
                                               : ConvertTarget::MicroDvd;
    const double rate = ReadNumber(TrimBlanks(line.Option("fps", "")));
    std::string toUtf8From;
    // toUtf8From stays empty unless --to-utf8 is given, and ConvertFile is passed that empty name
    // in the byte-keeping case. With --to-utf8, FileEncoding works out the encoding, and
    // --encoding, when given, sets it.
    if (line.options.contains("to-utf8")) {
        toUtf8From = FileEncoding(file, line.Option("encoding", ""));
        TellEncoding(line, file, toUtf8From, err);
    } else {
        TellKeptEncoding(line, file, err);
    }
    ConvertNotes notes;
    const auto failure = ConvertFile(
        file, rate, [] {}, target, &notes, toUtf8From);
    if (failure)
        return Report(err, *failure);
    // Clamped entries are a note, not a failure: two of them print "2 entries before frame 0
    // written at 00:00:00,000", and the exit status is still 0.
    if (notes.clampedEntries > 0)
        err << kProgram << ": " << file << ": " << notes.clampedEntries
            << (notes.clampedEntries == 1 ? " entry" : " entries")
            << " before frame 0 written at 00:00:00,000\n";
    return kExitOk;
}

int RunMerge(const CommandLine& line, std::ostream&, std::ostream& err) {
    for (const std::string& part : line.files)
        TellKeptEncoding(line, part, err);
    // merge's shape requires exactly two files, so both indexes exist.
    const auto failure = MergeParts({line.files[0], line.files[1]}, [] {});
    return failure ? Report(err, *failure) : kExitOk;
}

int RunEstimate(const CommandLine& line, std::ostream& out, std::ostream& err) {
    // --duration is required, so its value is always given; only the label of the estimate goes to
    // out.
    const RateEstimate estimate = EstimateFrameRate(line.Option("duration", ""), line.files[0]);
    if (estimate.failure)
        return Report(err, *estimate.failure);
    out << estimate.label << '\n';
    return kExitOk;
}

int ReportRefusal(std::ostream& err, const std::string& file, const PlaybackRefusal& refusal) {
    err << kProgram << ": ";
    // A failed load is reported like Report does, with the line shown only when it is positive.
    // The other two refusals have messages of their own.
    switch (refusal.why) {
        case PlayRefusal::LoadFailed:
            err << file << ':';
            if (refusal.load.line > 0)
                err << refusal.load.line << ':';
            err << ' ' << ReadFailureReason(*refusal.load.failure) << '\n';
            break;
        case PlayRefusal::EmptyList:
            err << file << ": no subtitles to play\n";
            break;
        case PlayRefusal::StartTimeOutOfRange:
            err << "start time out of range\n";
            break;
    }
    return kExitFailure;
}

// Line breaks back to the "|" of the file, so one event stays on one line.
std::string OneLine(std::string_view text) {
    std::string line;
    // Only a CR followed by LF becomes "|": "a\r\nb" gives "a|b", while a lone CR or LF is copied
    // unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            line += '|';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

// One line of the schedule.
void PrintEvent(std::ostream& out, const PlaybackEvent& event) {
    // The second is printed with NumberText; under --exact it counts milliseconds.
    out << NumberText(event.second) << '\t';
    switch (event.kind) {
        case PlaybackEvent::Kind::Show:
            out << "show\t" << event.index << '\t' << OneLine(event.text) << '\n';
            break;
        case PlaybackEvent::Kind::Clear:
            out << "clear\t" << event.index << '\n';
            break;
        case PlaybackEvent::Kind::Stop:
            // The stop event's text is printed as it stands, with no bars put back.
            out << "stop\t" << event.text << '\n';
            break;
    }
}

// Plays the file on one simulation or the other and prints its events.
template <typename Simulation>
int PrintSchedule(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& file = line.files[0];
    // An empty name has no file to show, so the report prints the reason without a "file:" prefix.
    if (file.empty())
        return Report(err, {ToolFailureKind::EmptyName, {}});
    // fps and start are passed as text for the simulation to read. An empty encoding means it is
    // worked out from the file.
    Simulation simulation(file, line.Option("fps", ""), line.Option("start", "0"),
                          line.Option("encoding", ""));
    // Printed as they happen: a refused start has none, and a long file's are never all held.
    simulation.SendEventsTo([&out](const PlaybackEvent& event) { PrintEvent(out, event); });
    // Events are printed from inside Run, so any printed before a refusal stay on out.
    simulation.Run();
    // The encoding is told after Run, so it names the one the run used, and it is told even when
    // playback was refused.
    TellEncoding(line, file, simulation.Encoding(), err);
    if (simulation.Refusal())
        return ReportRefusal(err, file, *simulation.Refusal());
    return kExitOk;
}

int RunSchedule(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.files[0].empty())
        return Report(err, {ToolFailureKind::EmptyName, {}});
    // exact is a switch, so its presence alone picks ExactSimulation.
    return line.options.contains("exact") ? PrintSchedule<ExactSimulation>(line, out, err)
                                          : PrintSchedule<PlaybackSimulation>(line, out, err);
}

// One row per command: the name is matched against the first argument, the shape is given to
// ParseCommandLine, and run gets the parsed line and both streams.
struct Command {
    std::string_view name;
    CommandShape shape;
    int (*run)(const CommandLine& line, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& Commands() {
    // The table is built once, on first use. Each shape lists the file count, the required
    // options, the allowed options and the switches. Because switches are tested first, "exact"
    // and "verbose" act as switches through that set alone, even where they are also allowed.
    // estimate takes no --verbose.
    static const std::vector<Command> commands = {
        {"retime", {1, {"from", "to"}, {"delay", "verbose"}, {"verbose"}}, RunRetime},
        {"merge", {2, {}, {"verbose"}, {"verbose"}}, RunMerge},
        {"estimate", {1, {"duration"}, {}}, RunEstimate},
        {"schedule",
         {1, {"fps"}, {"start", "exact", "encoding", "verbose"}, {"exact", "verbose"}},
         RunSchedule},
        {"convert",
         {1, {"fps"}, {"to", "encoding", "to-utf8", "verbose"}, {"to-utf8", "verbose"}},
         RunConvert},
    };
    return commands;
}

// A command that runs out of memory (schedule holds a whole file's list) fails like any other
// work, never by an uncaught exception.
int RunCaught(const Command& command, const CommandLine& line, std::ostream& out,
              std::ostream& err) {
    // Only std::bad_alloc is caught here; any other exception passes through.
    try {
        return command.run(line, out, err);
    } catch (const std::bad_alloc&) {
        err << kProgram << ": " << command.name << ": out of memory (";
        // The names are joined with ", ", the last one found by its address: merge a b prints "(a,
        // b too large to hold)".
        for (const std::string& file : line.files)
            err << file << (&file == &line.files.back() ? "" : ", ");
        err << " too large to hold)\n";
        return kExitFailure;
    }
}

}  // namespace

int RunToolsCommand(std::span<const std::string_view> args, std::string_view version,
                    std::ostream& out, std::ostream& err) {
    // With no arguments, only the usage text is printed, without a message.
    if (args.empty()) {
        err << kUsage;
        return kExitUsage;
    }
    const std::string_view command = args[0];
    // "--help" anywhere wins, even after an unknown command or a bad option, while "-h" counts
    // only as the first argument.
    if (std::ranges::find(args, "--help") != args.end() || command == "-h") {
        out << kUsage << kHelp;
        return kExitOk;
    }
    if (command == "--version") {
        out << kProgram << ' ' << version << '\n';
        return kExitOk;
    }
    for (const Command& known : Commands()) {
        if (known.name != command)
            continue;
        std::string error;
        const auto line = ParseCommandLine(args.subspan(1), known.shape, error);
        if (!line)
            return UsageFailure(err, error);
        // The encoding is checked only after parsing succeeds, so it can only come from a command
        // whose shape allows it. An empty --encoding passes as if it had not been given.
        if (const std::string encoding = line->Option("encoding", "");
            !encoding.empty() && !IsKnownEncoding(encoding))
            return UsageFailure(err, "unknown encoding " + encoding);
        return RunCaught(known, *line, out, err);
    }
    // Reached only when no row's name matches the first argument.
    return UsageFailure(err, "unknown command " + std::string(command));
}

}  // namespace trelvo
