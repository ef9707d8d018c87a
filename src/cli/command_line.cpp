/*
 * Turns one command's arguments into file names and named options, checked against the command's
 * CommandShape. A single pass sorts each argument into a file name or an option, and an option
 * takes its value from after "=" or from the next argument. After that pass, the required options
 * and the number of files are checked. Any failure returns nullopt and leaves a short message in
 * error.
 */
#include "cli/command_line.h"

namespace trelvo {

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args,
                                            const CommandShape& shape, std::string& error) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Anything that does not start with "--" is a file name, such as "film.sub", "-5" or a
        // lone "-". After "--", every argument is a file name.
        if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
            line.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = arg.substr(2);
        std::string value;
        // A switch is matched on the whole text after "--", before any "=" is split off, and it
        // never takes the next argument; its stored value is empty.
        if (shape.switches.contains(name)) {
            line.options[std::string(name)] = value;
            continue;
        }
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even when it starts with "--": "--delay
            // --verbose" gives delay the value "--verbose".
            value = args[++i];
        } else {
            error = "--" + std::string(name) + " needs a value";
            return std::nullopt;
        }
        // The name is checked only after its value has been taken, so an unknown option that comes
        // last reports "needs a value", not "unknown option".
        if (!shape.required.contains(name) && !shape.optional.contains(name)) {
            error = "unknown option --" + std::string(name);
            return std::nullopt;
        }
        line.options[std::string(name)] = value;
    }
    for (const std::string& name : shape.required) {
        if (!line.options.contains(name)) {
            error = "missing --" + name;
            return std::nullopt;
        }
    }
    // For example, a shape of 1 file given none reports "expected 1 file", and a shape of 2 files
    // reports "expected 2 files".
    if (line.files.size() != shape.files) {
        error = "expected " + std::to_string(shape.files) + (shape.files == 1 ? " file" : " files");
        return std::nullopt;
    }
    return line;
}

}  // namespace trelvo
