/*
 * Checks that FailurePlace cuts a path after its last slash or backslash and adds ":line" only for
 * a nonzero line. An empty path, or one ending in a separator, gives an empty place with no line
 * at all.
 */
#include "formats/failure_place.h"

#include <gtest/gtest.h>

#include "param_names.h"

namespace trelvo {
namespace {

struct PlaceRow {
    const char* name;
    const char* path;
    std::int64_t line;
    const char* expected;
};

class FailurePlaceTest : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(FailurePlaceTest, NamesTheFileAndLine) {
    EXPECT_EQ(FailurePlace(GetParam().path, GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailurePlaceTest,
    ::testing::Values(PlaceRow{"posix_folder_and_line", "/home/ana/film.sub", 12, "film.sub:12"},
                      PlaceRow{"windows_folder", "C:\\Pelis\\film.sub", 3, "film.sub:3"},
                      PlaceRow{"no_line", "/tmp/parte2.sub", 0, "parte2.sub"},
                      PlaceRow{"bare_name", "film.sub", 1, "film.sub:1"},
                      PlaceRow{"empty_path_has_no_line", "", 7, ""},
                      PlaceRow{"folder_only", "/tmp/", 4, ""}),
    test::RowName());

}  // namespace
}  // namespace trelvo
