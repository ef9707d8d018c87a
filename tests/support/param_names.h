#pragma once
// Table rows with a `name` field: RowName names each parameterised case after its row, and
// PrintTo prints a row as its name, so a failure says which row instead of dumping its bytes.
// Every test file that includes this header gets the printer for the rows it declares in
// trelvo's unnamed namespace.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace trelvo::test {

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

template <class Row>
requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

}  // namespace trelvo::test

namespace trelvo {
namespace {
// Found by argument-dependent lookup for the rows of the including test file.
using test::PrintTo;
}  // namespace
}  // namespace trelvo
