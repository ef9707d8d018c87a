/*
 * Gives each test a new, empty directory under the system temporary directory, builds paths inside
 * it, writes and reads files there, and deletes the whole tree when the object is destroyed. The
 * directory name joins a steady-clock tick count with a counter shared by every instance in the
 * process.
 */
#include "temp_folder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace trelvo::test {

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // create_directory returns false when the path already exists, so the loop bumps the counter
    // and tries the next name, e.g. "-0" then "-1". Any other failure throws instead of looping.
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("trelvo-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(path_))
            break;
    }
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing, and a tree that cannot be
    // removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::File(std::string_view name) const { return (path_ / name).string(); }

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = File(name);
    // trunc drops any earlier contents and binary keeps "\r\n" as written. If the file cannot be
    // opened, nothing is written but the path is still returned.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    // istreambuf_iterator copies every byte, whitespace included, and a stream that failed to open
    // yields an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace trelvo::test
