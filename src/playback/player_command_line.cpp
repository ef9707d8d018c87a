/*
 * Parses the player's arguments in two passes: the first looks only before "--" for help or
 * version, which answer at once; the second takes every argument but that "--" itself, rejecting
 * options before it and a second file name. PlayerHelpText builds on the usage line.
 */
#include "playback/player_command_line.h"

#include <algorithm>

namespace trelvo {
namespace {

// A lone "-" is not an option, so it is taken as a file name.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

}  // namespace

PlayerCommandLine ParsePlayerCommandLine(std::span<const std::string_view> args) {
    // optionsEnd is args.end() when no "--" is given, so every argument counts as before it.
    const auto optionsEnd = std::ranges::find(args, "--");
    const auto options = std::span(args.begin(), optionsEnd);
    for (const std::string_view arg : options) {
        if (arg == "--help" || arg == "-h")
            return {.action = PlayerCommandLine::Action::Help, .file = {}, .error = {}};
        if (arg == "--version")
            return {.action = PlayerCommandLine::Action::Version, .file = {}, .error = {}};
    }
    PlayerCommandLine line;
    const auto usage = [](std::string error) {
        return PlayerCommandLine{
            .action = PlayerCommandLine::Action::Usage, .file = {}, .error = std::move(error)};
    };
    for (auto at = args.begin(); at != args.end(); ++at) {
        // Only the first "--" is skipped; a later one is a file name, as it follows the end of
        // options.
        if (at == optionsEnd)
            continue;
        if (at < optionsEnd && IsOption(*at))
            return usage("unknown option " + std::string(*at));
        // Errors are found in argument order: with "a b -x" the second name fails before the
        // option is seen.
        if (line.file)
            return usage("more than one file named");
        line.file = std::string(*at);
    }
    return line;
}

std::string_view PlayerUsageLine() { return "usage: trelvo [--help | --version] [--] [FILE]\n"; }

std::string PlayerHelpText() {
    return std::string(PlayerUsageLine()) +
           "Plays a subtitle file on its own clock, in an always-on-top bar at the bottom of the\n"
           "screen, to be read over any video player.\n"
           "\n"
           "  FILE       the subtitle file to put in the file box (nothing plays until started)\n"
           "  --help     print this help and exit\n"
           "  --version  print the version and exit\n"
           "  --         end of options: a FILE that begins with \"-\" follows\n"
           "\n"
           "Keys: X anywhere on the desktop starts playback; during playback numpad 6 and 4 move\n"
           "one second forward and back, and T brings the bar back on top. A click on the bar\n"
           "pauses or resumes, a double-click stops, a right-button drag moves it.\n"
           "\n"
           "Needs a display: X11, or Wayland with XWayland for the desktop-wide keys.\n"
           "Exit status: 0 when the window is closed, 1 without a display, 2 usage error.\n";
}

}  // namespace trelvo
