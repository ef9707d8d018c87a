/*
 * Holds the fuzz helpers' shared state: one scratch folder made on the first call to ScratchFolder
 * and removed at process exit, name helpers that join into it, a cursor that eats fuzz bytes from
 * the front, and Check. Every scratch call goes through PathOf, so any of them creates the folder
 * first.
 */
#include "fuzz_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace trelvo::fuzz {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    Scratch() {
        // /dev/shm keeps the scratch files in memory where the machine has it.
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::string pattern = (base / "trelvo-fuzz-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place; with no folder no target can run, so a failure
        // aborts.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        // Errors are swallowed so that teardown at exit cannot throw.
        fs::remove_all(folder, ignored);
    }
    std::string folder;
};

std::string PathOf(std::string_view name) { return ScratchFolder() + "/" + std::string(name); }

}  // namespace

const std::string& ScratchFolder() {
    // A function-local static: built on first use, destroyed when the process exits.
    static const Scratch scratch;
    return scratch.folder;
}

std::string WriteScratch(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ReadScratch(std::string_view name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RemoveScratch(std::string_view name) {
    std::error_code ignored;
    fs::remove(PathOf(name), ignored);
}

std::uint8_t FuzzInput::Byte() {
    if (bytes_.empty())
        return 0;
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
}

std::string_view FuzzInput::Take(std::size_t count) {
    // substr clamps count, so near the end the piece is shorter and only what was taken is
    // removed.
    const std::string_view piece = bytes_.substr(0, count);
    bytes_.remove_prefix(piece.size());
    return piece;
}

std::string_view FuzzInput::Until(char separator) {
    const std::size_t at = bytes_.find(separator);
    const std::string_view piece = bytes_.substr(0, at);
    // With no separator the whole rest is consumed; otherwise the separator goes too, so "ab\0cd"
    // gives "ab" and leaves "cd".
    bytes_.remove_prefix(at == std::string_view::npos ? bytes_.size() : at + 1);
    return piece;
}

void Check(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "rule broken: %s\n", rule);
        std::abort();
    }
}

}  // namespace trelvo::fuzz
