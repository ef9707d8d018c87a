#pragma once
// Checks shared by the file-tool tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tools/tool_failure.h"

namespace trelvo::test {

// The same outcome: no failure, or a failure of the same kind on the same line of the same
// file (expected.file empty stands for defaultFile).
inline void ExpectFailure(const std::optional<ToolFailure>& actual,
                          const std::optional<ToolFailure>& expected,
                          const std::string& defaultFile) {
    ASSERT_EQ(actual.has_value(), expected.has_value())
        << (actual ? FailureReason(*actual) : "no failure");
    if (!actual)
        return;
    EXPECT_EQ(actual->kind, expected->kind) << FailureReason(*actual);
    EXPECT_EQ(actual->line, expected->line);
    EXPECT_EQ(actual->file, expected->file.empty() ? defaultFile : expected->file);
}

// An expected failure of that kind on that line of the file under test.
inline ToolFailure At(ToolFailureWhy kind, std::int64_t line) { return {kind, {}, line}; }

}  // namespace trelvo::test
