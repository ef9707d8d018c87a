#pragma once
// The arguments of one trelvo-tools command: file names and "--name value" options.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {

// The parsed arguments: file names in order, options by name (without the "--").
struct CommandLine {
    std::vector<std::string> files;
    std::map<std::string, std::string, std::less<>> options;

    // The option's value, or fallback when it was not given.
    std::string Option(std::string_view name, std::string_view fallback) const {
        const auto found = options.find(name);
        return found == options.end() ? std::string(fallback) : found->second;
    }
};

// What a command takes: how many file names, which options it needs and which it allows, and
// which of the allowed ones are switches that take no value (their value reads as empty).
struct CommandShape {
    std::size_t files;
    std::set<std::string, std::less<>> required;
    std::set<std::string, std::less<>> optional;
    std::set<std::string, std::less<>> switches = {};
};

// Options take their value from the next argument or after "=" ("--delay=-5", so a value may
// begin with "-"); "--" makes every later argument a file name. nullopt, with error set to a
// short message, for an unknown option, an option without a value, a missing required option
// or the wrong number of file names. A repeated option keeps its last value.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args,
                                            const CommandShape& shape, std::string& error);

}  // namespace trelvo
