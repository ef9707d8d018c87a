/*
 * Re-times one subtitle file into RetimedPath. RetimeFile opens the input, refuses an output that
 * is the input, and refuses formats timed in milliseconds other than SubRip. It then opens the
 * output and hands SubRip to RetimeSubRip and every other format to RetimeMicroDvd. Both wrap the
 * tool's yield in a DelayWatch, which parses the delay text at the first entry and again after
 * each yield. A delay that does not parse fails the entry that asks for it. Once the output is
 * open, CloseOutput runs on every path, keeping the lines written before a failure.
 */
#include "tools/retime.h"

#include "formats/clock_text.h"
#include "formats/subtitle_format.h"
#include "formats/text_lines.h"
#include "platform/output_file.h"
#include "tools/frame_conversion.h"
#include "tools/line_rewrite.h"
#include "tools/subrip_rewrite.h"

namespace trelvo {
namespace {

// Reads the delay text through parse before the first entry and after every yield, the only
// moments at which its source can change.
template <class Value>
class DelayWatch {
public:
    using Parse = std::optional<Value> (*)(std::string_view);
    // readDelay and yield are held by reference, so the watch must not outlive the caller's
    // function objects; here each watch lives only within one call.
    DelayWatch(const DelayReader& readDelay, Parse parse, const YieldFunction& yield)
        : readDelay_(readDelay), parse_(parse), yield_(yield) {}
    const std::optional<Value>& Current() {
        // stale_ starts true, so the first Current() parses. Later calls return the cached result
        // until a yield marks it stale, and a failed parse stays cached as an empty optional until
        // then.
        if (stale_) {
            delay_ = parse_(readDelay_());
            stale_ = false;
        }
        return delay_;
    }
    // The returned function captures this, so it may run only while the watch is alive; both
    // callers pass it straight to a rewrite loop inside the watch's scope.
    YieldFunction YieldThenReread() {
        return [this] {
            yield_();
            // Set after yield_ returns, since edits to the delay can arrive only while events are
            // being handled.
            stale_ = true;
        };
    }

private:
    const DelayReader& readDelay_;
    Parse parse_;
    const YieldFunction& yield_;
    std::optional<Value> delay_;
    bool stale_ = true;
};

// SubRip has no frames: the times stay and only the delay moves them, to the millisecond.
std::optional<ToolFailure> RetimeSubRip(SubRipReader& input, const std::string& inputPath,
                                        TextLineWriter& output, const std::string& outputPath,
                                        const DelayReader& readDelay, const YieldFunction& yield) {
    DelayWatch<std::int64_t> delay(readDelay, ParseClockMilliseconds, yield);
    const auto shift = [&](SubRipEntry& entry) -> std::optional<ToolFailureKind> {
        // Asked for every entry, so entries after a yield use a delay typed during it. For
        // example, a delay of 1500 ms moves startMs 1000 to 2500.
        const auto delayMs = delay.Current();
        if (!delayMs)
            return ToolFailureKind::DelayOutOfRange;
        entry.startMs += *delayMs;
        entry.endMs += *delayMs;
        return std::nullopt;
    };
    std::int64_t entryCount = 0;
    // true: a byte-order mark read from the input is written back before the first entry.
    return RewriteSubRipEntries(input, inputPath, output, outputPath, shift, true,
                                delay.YieldThenReread(), entryCount);
}

std::optional<ToolFailure> RetimeMicroDvd(TextLineReader& input, const std::string& inputPath,
                                          TextLineWriter& output, const std::string& outputPath,
                                          double origRate, double destRate,
                                          const DelayReader& readDelay,
                                          const YieldFunction& yield) {
    // ParseClockText gives the delay in seconds as a double, for ConvertEntryFrames.
    DelayWatch<double> delay(readDelay, ParseClockText, yield);
    const auto retime = [&](double& start, double& end) -> std::optional<ToolFailureKind> {
        const auto seconds = delay.Current();
        if (!seconds)
            return ToolFailureKind::DelayOutOfRange;
        // Converts start and end in place from origRate to destRate, adding the delay; a false
        // result fails this line as BadConversion.
        if (!ConvertEntryFrames(origRate, destRate, *seconds, start, end))
            return ToolFailureKind::BadConversion;
        return std::nullopt;
    };
    std::int64_t lineCount = 0;
    return RewriteLines(input, inputPath, output, outputPath, retime, delay.YieldThenReread(),
                        lineCount);
}

}  // namespace

std::string RetimedPath(std::string_view inputPath) { return std::string(inputPath) + ".txt"; }

std::optional<ToolFailure> RetimeFile(const std::string& inputPath, double origRate,
                                      double destRate, const DelayReader& readDelay,
                                      const YieldFunction& yield) {
    // Opening tells the format and encoding, and gives the file read below; an open failure is
    // reported before any output path is built.
    OpenedSubtitleFile input = OpenSubtitleFile(inputPath);
    if (input.failure)
        return ReadFailureOf(*input.failure, inputPath);
    const std::string outputPath = RetimedPath(inputPath);
    // Done before the output is opened, so a refused run creates nothing.
    if (OutputIsInput(outputPath, inputPath, input.file))
        return ToolFailure{ToolFailureKind::OutputIsInput, outputPath};
    // A non-null openEntries marks a format timed in milliseconds; of those, only SubRip is
    // retimed here.
    if (const SubtitleFormatRow& row = FormatRow(input.format);
        input.format != SubtitleFormat::SubRip && row.openEntries)
        return ToolFailure{ToolFailureKind::NotRetimed, inputPath, 0, row.name};
    // The output takes the input's encoding, so rewritten text keeps the input's bytes.
    TextLineWriter output(OutputFile(outputPath, Replace::Existing), input.encoding);
    if (!output.IsOpen())
        return OpenFailure(output.OpenError(), outputPath, true);
    if (input.format == SubtitleFormat::SubRip) {
        SubRipReader reader(std::move(input.file));
        // CloseOutput runs whatever the rewrite returned, and a rewrite failure wins over a close
        // error.
        return CloseOutput(output, outputPath,
                           RetimeSubRip(reader, inputPath, output, outputPath, readDelay, yield));
    }
    TextLineReader reader(std::move(input.file));
    return CloseOutput(output, outputPath,
                       RetimeMicroDvd(reader, inputPath, output, outputPath, origRate, destRate,
                                      readDelay, yield));
}

}  // namespace trelvo
