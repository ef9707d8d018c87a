// trelvo-tools: the file tools of the windows, for batch work from a shell.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/tools_command.h"
#include "trelvo_version.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return trelvo::RunToolsCommand(args, TRELVO_VERSION, std::cout, std::cerr);
}
