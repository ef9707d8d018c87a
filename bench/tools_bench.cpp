// Per-line cost of the file tools' cores (re-timing and merging) on a generated file in a
// temporary folder: bytes processed per second, files streamed from and to disk.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tools/merge.h"
#include "tools/retime.h"

namespace {

namespace fs = std::filesystem;

// A MicroDVD file of count lines: rising frames, texts of varying length, some with "|" and
// end spaces. Deterministic, so every run measures the same bytes.
std::string Generate(int count, std::uint32_t seed) {
    std::string text;
    // Each start lies 2 to 60 frames after the previous end, so frames rise from 301 and entries
    // never overlap.
    std::uint64_t frame = 300;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint64_t start = frame + 2 + seed % 59;
        // Lengths run from 24 to 150 frames.
        const std::uint64_t end = start + 24 + (seed >> 8) % 127;
        frame = end;
        text += '{' + std::to_string(start) + "}{" + std::to_string(end) + '}';
        // One line in 50 has two spaces right after the frames.
        text += (seed >> 16) % 50 == 0 ? "  " : "";
        // The text is 20 to 59 copies of one letter, cycling a to z by line number.
        text.append(20 + (seed >> 4) % 40, 'a' + static_cast<char>(i % 26));
        // About a third of the lines get a second line after "|".
        text += (seed >> 20) % 3 == 0 ? "|-Otra linea aqui" : "";
        text += "\r\n";
    }
    return text;
}

class Folder {
public:
    // The name carries the steady clock's tick count at construction.
    Folder()
        : path_(fs::temp_directory_path() /
                ("trelvo-bench-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
        fs::create_directories(path_);
    }
    // Removes the folder with all it holds, including any file a tool writes there.
    ~Folder() { fs::remove_all(path_); }
    std::string Write(const char* name, const std::string& bytes) const {
        const std::string path = (path_ / name).string();
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    fs::path path_;
};

void BM_RetimeFile(benchmark::State& state) {
    const Folder folder;
    const std::string bytes = Generate(static_cast<int>(state.range(0)), 1);
    const std::string input = folder.Write("film.sub", bytes);
    for (auto _ : state) {
        // From 23.976 to 25 with a delay of "-5". Each iteration rereads the input and rewrites
        // the output, so disk time is inside the measurement.
        const auto failure = trelvo::RetimeFile(
            input, 23.976, 25, [] { return std::string("-5"); }, [] {});
        // A non-empty result means the tool failed.
        if (failure)
            state.SkipWithError("re-timing failed");
    }
    // Only input bytes are counted, not what is written.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_RetimeFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MergeParts(benchmark::State& state) {
    const Folder folder;
    // Each part gets half the lines: 50,000 with the argument 100000. Different seeds make the two
    // parts differ.
    const int half = static_cast<int>(state.range(0)) / 2;
    const std::string part1 = Generate(half, 101);
    const std::string part2 = Generate(half, 202);
    const std::array<std::string, 2> parts = {folder.Write("p1.sub", part1),
                                              folder.Write("p2.sub", part2)};
    for (auto _ : state) {
        if (trelvo::MergeParts(parts, [] {}))
            state.SkipWithError("merge failed");
    }
    // Both parts' input bytes count as processed in each iteration.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(part1.size() + part2.size()));
}
BENCHMARK(BM_MergeParts)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
