// The real playback host on a real X server (run it under scripts/with-xserver): what playing
// costs, how close each second's step comes to its boundary, and how soon a keypad press moves
// the position. Keys are sent through XTest, as xdotool does.
//   TRELVO_BENCH_SECONDS  length of the CPU run (default 60)

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <vector>

#include "platform/virtual_keys.h"
#include "player/app_state.h"
#include "player/main_window.h"

// After the program's headers: Xlib's macros (None, Bool) would clash with their names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace trelvo {
namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The host, with a record of when each step wrote the bar and when keypad 6 first tested down.
class MeasuredHost : public Form1 {
public:
    using Form1::Form1;
    void SetBarText(const std::string& text) override {
        stepTimes.push_back(Now());
        Form1::SetBarText(text);
    }
    bool KeyPressed(int virtualKey) override {
        const bool pressed = Form1::KeyPressed(virtualKey);
        if (virtualKey == kVkNumpad6 && pressed && keySentAt > 0) {
            keyLatencies.push_back(Now() - keySentAt);
            keySentAt = 0;
        }
        return pressed;
    }
    std::vector<double> stepTimes;
    std::vector<double> keyLatencies;
    double keySentAt = 0;
};

struct Player {
    Player()
        : context{state, folder.path().toStdString(), [](QWidget*, const std::string&) {}},
          host(context, state) {
        // One text per second, shown and cleared on alternate steps, for an hour.
        std::ofstream file(folder.filePath("bench.sub").toStdString(), std::ios::binary);
        for (int second = 1; second < 3600; second += 2)
            file << '{' << second * 25 << "}{" << (second + 1) * 25 << "}line " << second << "\r\n";
        host.Form_Load();
        // The controls are private: reached by their names.
        host.findChild<QTimer*>(QStringLiteral("TmrKey"))->stop();
        host.findChild<QLineEdit*>(QStringLiteral("TxtFileName"))
            ->setText(folder.filePath("bench.sub"));
        host.findChild<QComboBox*>(QStringLiteral("CmbFrameRate"))->setEditText("25");
    }
    QTemporaryDir folder;
    AppState state;
    WindowContext context;
    MeasuredHost host;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1];
}

void BM_PlaybackCostAndStepLateness(benchmark::State& bench) {
    const double seconds = qEnvironmentVariableIntValue("TRELVO_BENCH_SECONDS") > 0
                               ? qEnvironmentVariableIntValue("TRELVO_BENCH_SECONDS")
                               : 60;
    for (auto _ : bench) {
        Player player;
        double cpuStart = 0, wallStart = 0;
        QTimer::singleShot(0, [&] {
            cpuStart = CpuSeconds();
            wallStart = Now();
        });
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { player.state.StopFlag = true; });
        player.host.BtnPlay_Click();
        const double cpu = CpuSeconds() - cpuStart, wall = Now() - wallStart;
        std::vector<double> lateMs;
        // Every step is timed to one of the clock's whole seconds.
        for (const double t : player.host.stepTimes) {
            lateMs.push_back((t - std::floor(t)) * 1000);
        }
        bench.counters["cpu_percent_of_core"] = 100 * cpu / wall;
        bench.counters["step_late_ms_p99"] = Percentile(lateMs, 0.99);
        bench.counters["step_late_ms_max"] = Percentile(lateMs, 1.0);
        bench.counters["steps"] = static_cast<double>(lateMs.size());
    }
}
BENCHMARK(BM_PlaybackCostAndStepLateness)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_KeypadPressToSeek(benchmark::State& bench) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        bench.SkipWithError("no X display: run under scripts/with-xserver");
        return;
    }
    const KeyCode keypad6 = XKeysymToKeycode(display, XK_KP_6);
    for (auto _ : bench) {
        Player player;
        int presses = 0;
        QTimer sender;
        // Presses at odd moments, so they fall anywhere between two steps.
        QObject::connect(&sender, &QTimer::timeout, [&] {
            if (++presses > 20) {
                player.state.StopFlag = true;
                return;
            }
            player.host.keySentAt = Now();
            XTestFakeKeyEvent(display, keypad6, True, CurrentTime);
            XTestFakeKeyEvent(display, keypad6, False, CurrentTime);
            XFlush(display);
        });
        sender.start(237);
        player.host.BtnPlay_Click();
        std::vector<double> ms;
        for (double s : player.host.keyLatencies)
            ms.push_back(s * 1000);
        bench.counters["key_to_seek_ms_max"] = Percentile(ms, 1.0);
        bench.counters["key_to_seek_ms_median"] = Percentile(ms, 0.5);
        bench.counters["presses_seen"] = static_cast<double>(ms.size());
    }
    XCloseDisplay(display);
}
BENCHMARK(BM_KeypadPressToSeek)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace trelvo

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
