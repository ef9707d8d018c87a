#pragma once
// Names parameterised cases after their row's `name` field, so a failure says which row.

#include <gtest/gtest.h>

#include <string>

namespace trelvo::testing {

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

}  // namespace trelvo::testing
