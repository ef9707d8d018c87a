/*
 * Table-driven test of ParsePlayerCommandLine. Each row gives the arguments, the expected action,
 * the file and the error text. The rows show that "--help" or "-h" wins even beside another option
 * and its value; that "--" ends options, so anything after it is a file name; that a lone "-" is a
 * file; that an unknown option gives Usage; and that a second file gives Usage.
 */
#include "playback/player_command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "param_names.h"

namespace trelvo {
namespace {

using Action = PlayerCommandLine::Action;

// name feeds RowName for the test's label. file is nullopt when no file is named, and error is
// empty unless the action is Usage.
struct Row {
    std::string name;
    std::vector<std::string_view> args;
    Action action;
    std::optional<std::string> file;
    std::string error;
};

class PlayerCommandLineTest : public ::testing::TestWithParam<Row> {};

TEST_P(PlayerCommandLineTest, ReadsAsATerminalUserMeansIt) {
    const Row& row = GetParam();
    const PlayerCommandLine line = ParsePlayerCommandLine(row.args);
    EXPECT_EQ(line.action, row.action);
    EXPECT_EQ(line.file, row.file);
    EXPECT_EQ(line.error, row.error);
}

// In UnknownOption the file is nullopt even though "-x.sub" looks like a name, because the parser
// rejects it as an option. TwoFiles shows that "--" does not reset the one-file limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerCommandLineTest,
    ::testing::Values(
        Row{"Nothing", {}, Action::Run, std::nullopt, ""},
        Row{"OneFile", {"film.sub"}, Action::Run, "film.sub", ""},
        Row{"Help", {"--help"}, Action::Help, std::nullopt, ""},
        Row{"ShortHelp", {"-h"}, Action::Help, std::nullopt, ""},
        Row{"Version", {"--version"}, Action::Version, std::nullopt, ""},
        Row{"HelpBesideAToolkitOption",
            {"-style", "fusion", "--help"},
            Action::Help,
            std::nullopt,
            ""},
        Row{"DashesEndOptions", {"--", "-x.sub"}, Action::Run, "-x.sub", ""},
        Row{"HelpAfterDashesIsAFile", {"--", "--help"}, Action::Run, "--help", ""},
        Row{"FileBeforeDashes", {"film.sub", "--"}, Action::Run, "film.sub", ""},
        Row{"SingleDashIsAName", {"-"}, Action::Run, "-", ""},
        Row{"UnknownOption", {"-x.sub"}, Action::Usage, std::nullopt, "unknown option -x.sub"},
        Row{"TwoFiles",
            {"a.sub", "--", "b.sub"},
            Action::Usage,
            std::nullopt,
            "more than one file named"}),
    test::RowName());

}  // namespace
}  // namespace trelvo
