#pragma once
// A name the player refuses at start-up, and the one line that must say why.

#include <gtest/gtest.h>

#include <string>

#include "playback/command_line_file.h"

namespace trelvo::test {

struct RefusalCase {
    std::string name;
    const char* why;
};

inline void ExpectRefused(const RefusalCase& c) {
    std::string error;
    EXPECT_EQ(ReadablePlainFile(c.name, error), std::nullopt) << c.name;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace trelvo::test
