// trelvo-tools runs the windows' code: the same inputs give the same bytes, and a failure
// message in the window is exit status 1 on the command line.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <filesystem>
#include <ostream>

#include "find_control.h"
#include "param_names.h"
#include "tools/merge_window.h"
#include "tools/sync_window.h"
#include "trelvo_version.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::ProgramFolderUiTest;

// Exit status and standard output of one trelvo-tools run. These are the two things set against
// the window's failure count and label.
struct CliRun {
    int status;
    std::string out;
};

// Starts the program at the TRELVO_TOOLS path and waits up to 30 seconds, then returns its exit
// code and all of standard output. A run that does not finish in time fails the test but still
// returns what was read.
CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TRELVO_TOOLS), args);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// One row for all three tests. Each field is typed into the window and also passed as the matching
// command-line argument, so both sides see identical input.
struct Case {
    std::string name;
    std::string first;   // retime and estimate: the input; merge: part 1
    std::string second;  // merge: part 2
    const char* from = "23.976";
    const char* to = "25";
    const char* clock = "0";  // retime: the delay; estimate: the duration
};

// Each test runs the window first and the command line second, on separate copies of the input. It
// then compares their outputs and checks that the window's failure message count, 0 or 1, equals
// the exit status.
class CliMatchesWindowTest : public ProgramFolderUiTest,
                             public ::testing::WithParamInterface<Case> {
protected:
    // Writes the case's files as window/NAME and cli/NAME.
    std::string Write(const char* side, const char* name, const std::string& bytes) {
        // Each side gets its own subfolder, so window/a.sub.txt and cli/a.sub.txt can both exist.
        // The folder must exist before WriteFile writes into it.
        std::filesystem::create_directories(FilePath(side));
        return WriteFile(std::string(side) + "/" + name, bytes);
    }
    // Turns a full path back into the name ReadFile takes by dropping the program folder and one
    // separator. For example, folder /p and path /p/cli/a.sub.txt give cli/a.sub.txt. The path
    // must start with that folder.
    std::string Read(const std::string& path) const {
        return ReadFile(path.substr(context_.programFolder.size() + 1));
    }
};

TEST_P(CliMatchesWindowTest, RetimeWritesTheSameBytes) {
    const Case& c = GetParam();
    const std::string windowInput = Write("window", "a.sub", c.first);
    const std::string cliInput = Write("cli", "a.sub", c.first);
    // The lambda gives the window its file box text. It captures windowInput by reference, which
    // lives until the test ends.
    auto* window = new Form4(context_, nullptr, [&] { return windowInput; });
    window->Form_Load();
    test::Find<QComboBox>(*window, "CmbOrigFR")->setEditText(c.from);
    test::Find<QComboBox>(*window, "CmbDestFR")->setEditText(c.to);
    test::Find<QLineEdit>(*window, "TxtDelay")->setText(c.clock);
    test::Find<QPushButton>(*window, "BtnSinc")->click();
    window->close();

    const CliRun cli = RunCli({"retime", QString::fromStdString(cliInput), "--from", c.from, "--to",
                               c.to, "--delay", c.clock});
    // This holds because a window failure adds exactly one message and the command line reports
    // failure as status 1.
    EXPECT_EQ(cli.status, failureMessages_);
    EXPECT_EQ(Read(cliInput + ".txt"), Read(windowInput + ".txt"));
}

// Only part one's .txt is compared, because the merge writes its result next to part one.
TEST_P(CliMatchesWindowTest, MergeWritesTheSameBytes) {
    const Case& c = GetParam();
    const std::string window1 = Write("window", "p1.sub", c.first);
    const std::string window2 = Write("window", "p2.sub", c.second);
    const std::string cli1 = Write("cli", "p1.sub", c.first);
    const std::string cli2 = Write("cli", "p2.sub", c.second);
    auto* window = new Form6(context_, nullptr);
    window->Form_Load();
    test::Find<QLineEdit>(*window, "Txt1File")->setText(QString::fromStdString(window1));
    test::Find<QLineEdit>(*window, "Txt2File")->setText(QString::fromStdString(window2));
    test::Find<QPushButton>(*window, "BtnFusionar")->click();
    window->close();

    const CliRun cli =
        RunCli({"merge", QString::fromStdString(cli1), QString::fromStdString(cli2)});
    EXPECT_EQ(cli.status, failureMessages_);
    EXPECT_EQ(Read(cli1 + ".txt"), Read(window1 + ".txt"));
}

// Estimate writes no file, so both sides read the same input. Only the label text is compared with
// standard output.
TEST_P(CliMatchesWindowTest, EstimatePrintsTheLabel) {
    const Case& c = GetParam();
    const std::string input = Write("window", "a.sub", c.first);
    auto* window = new Form4(context_, nullptr, [&] { return input; });
    window->Form_Load();
    test::Find<QLineEdit>(*window, "TxtEstimeT")->setText(c.clock);
    test::Find<QPushButton>(*window, "BtnEstim")->click();
    const QString label = test::Find<QLabel>(*window, "LblRate")->text();
    window->close();

    const CliRun cli = RunCli({"estimate", QString::fromStdString(input), "--duration", c.clock});
    EXPECT_EQ(cli.status, failureMessages_);
    // A failed estimate leaves no label to compare, so only the status is checked.
    if (cli.status == 0) {
        EXPECT_EQ(QString::fromStdString(cli.out), label + "\n");
    }
}

// The film mixes forms both sides must treat alike: text with surrounding spaces, a fractional
// start frame, a negative end frame, a brace tag in the text and a last line without CRLF.
constexpr const char* kFilm = "{200}{300}Hola\r\n{10}{20}  Hi  \r\n{12.5}{-7}{y:i}x\r\n{1}{719}Fin";

// The rows cover a negative delay, a minutes:seconds delay, a zero desired rate written with
// spaces and an unreadable original rate. They also cover a trailing empty line and an empty first
// part with duration 00. RowName names each instance from its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliMatchesWindowTest,
    ::testing::Values(Case{"FasterRate", kFilm, kFilm},
                      Case{"SlowerRateNegativeDelay", kFilm, kFilm, "25", "23.976", "-5"},
                      Case{"ClockDelay", kFilm, kFilm, "25", "25", "1:30"},
                      Case{"DesiredRateZero", kFilm, kFilm, "25", " 0 ", "30"},
                      Case{"OriginalRateUnreadable", kFilm, kFilm, "abc", "25", "30"},
                      Case{"EmptyLineLast", "{1}{2}a\r\n\r\n", "{3}{4}b", "25", "25", "0"},
                      Case{"EmptyFirstFile", "", "{3}{4}b", "25", "25", "00"}),
    test::RowName{});

// A missing input file is a usage error with status 2, kept apart from the failure status 1.
// --help succeeds and prints its usage to standard output.
TEST(TrelvoToolsProgramTest, ExitStatusTellsUsageErrorsFromSuccess) {
    EXPECT_EQ(RunCli({"retime"}).status, 2);
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: trelvo-tools"), std::string::npos);
}

// The one version number of the build reaches the command line as it reaches the windows.
TEST(TrelvoToolsProgramTest, VersionIsTheBuildsVersion) {
    const CliRun run = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(run.status, 0);
    // The expected line is the program name, the build's TRELVO_VERSION string literal joined at
    // compile time, and a newline.
    EXPECT_EQ(run.out, "trelvo-tools " TRELVO_VERSION "\n");
}

}  // namespace
}  // namespace trelvo
