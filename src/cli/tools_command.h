#pragma once
// The command line of trelvo-tools: batch re-timing, merging, frame-rate estimates and
// playback schedules, through the very functions the windows use.
//
//   retime FILE --from RATE --to RATE [--delay CLOCK]   writes FILE.txt
//   merge PART1 PART2                                   writes PART1.txt
//   estimate FILE --duration CLOCK                      prints the rate label's text
//   schedule FILE --fps RATE [--start CLOCK]            prints the playback's events
//   convert FILE --fps RATE [--to srt|sub]              writes FILE in another format
//
// FILE may be MicroDVD, SubRip, WebVTT or SubStation Alpha; retime and merge write the format
// they read and refuse the last two.
// Options take their value as the next argument or after "=" ("--delay=-5"); "--" ends the
// options. Rates are read as numbers and clock texts as the windows' boxes read them.

#include <iosfwd>
#include <span>
#include <string_view>

namespace trelvo {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the work failed (out of memory too); see the README
inline constexpr int kExitUsage = 2;    // the command line is wrong; nothing was touched

// args excludes the program's name. Results go to out; failures to err as
// "trelvo-tools: FILE:LINE: reason" (FILE and LINE where they apply).
int RunToolsCommand(std::span<const std::string_view> args, std::string_view version,
                    std::ostream& out, std::ostream& err);

}  // namespace trelvo
