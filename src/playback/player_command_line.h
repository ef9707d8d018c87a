#pragma once
// The player's command line: `trelvo [--help | --version] [--] [FILE]`.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trelvo {

struct PlayerCommandLine {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Run;
    std::optional<std::string> file;  // Run: the file to put in the file box, if one was named
    std::string error;                // Usage: one line saying what is wrong
};

// args without the program's name. "--help" (or "-h") and "--version" before "--" win over
// everything else, so they answer even beside options meant for the toolkit. "--" ends the
// options: every later argument is a file name, also one that begins with "-". Any other
// argument beginning with "-" (but "-" itself) is an unknown option; more than one file name is
// a usage error too.
PlayerCommandLine ParsePlayerCommandLine(std::span<const std::string_view> args);

// What --help and a usage error print (the usage line ends in a line break).
std::string_view PlayerUsageLine();
std::string PlayerHelpText();

}  // namespace trelvo
