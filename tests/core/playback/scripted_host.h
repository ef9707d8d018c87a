#pragma once
// The playback engine's loop and view for unit tests: a settable clock that Yield moves forward
// one poll interval at a time (or to the engine's next second), scripted key presses, events
// fired from Yield, a scripted load, and a record of what the engine asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/clock_text.h"
#include "playback/playback_engine.h"

namespace trelvo::test {

struct BarText {
    double second;  // CurrentSecond when the text was set
    std::string text;
    bool operator==(const BarText& other) const {
        return second == other.second && text == other.text;
    }
};

class ScriptedHost : public PlaybackLoop, public PlaybackView {
public:
    static constexpr double kPollInterval = 0.01;

    explicit ScriptedHost(PlaybackState& state) : engine(state, *this, *this), state_(state) {}

    // What the host serves.
    std::string startText = "0";
    std::vector<SubtitleEntry> list;
    LoadOutcome loadOutcome;
    double now = 1000.0;

    // Fires action once the clock reaches time.
    void At(double time, std::function<void()> action) {
        events_.push_back({time, std::move(action)});
    }
    // The key is down from `from` until `until`.
    void Hold(int virtualKey, double from, double until) {
        keys_[virtualKey].push_back({from, until});
    }
    void Tap(int virtualKey, double at) { Hold(virtualKey, at, at + 0.002); }

    // What the engine did.
    std::vector<BarText> texts;
    std::vector<double> textClocks;
    int loads = 0, barShows = 0, barCloses = 0, barRaises = 0, mainRaises = 0, hotkeyEnables = 0;
    int yields = 0;
    bool barOpen = false, mainHidden = false;
    std::vector<std::string> stopTexts;
    std::optional<PlayRefusal> refusal;

    PlaybackEngine engine;

    // Play pressed: the scripted list and load outcome, and the start text, make the start.
    void Play() {
        ++loads;
        state_.Subtitles = SubtitleList(list);
        refusal = engine.BtnPlay_Click(PlayStart{loadOutcome, ParseClockText(startText)});
    }

    void ShowPlayback() override {
        ++barShows;
        barOpen = true;
        SetBarText({});
        mainHidden = true;
    }
    void SetBarText(const std::string& text) override {
        texts.push_back({engine.Fields().CurrentSecond, text});
        textClocks.push_back(now);
    }
    double ClockSeconds() override { return now; }
    bool KeyPressed(int virtualKey) override {
        // Down now, or went down since the previous test of this key.
        const double since = lastTest_.count(virtualKey) ? lastTest_[virtualKey] : -1e300;
        lastTest_[virtualKey] = now;
        for (const auto& [from, until] : keys_[virtualKey]) {
            if ((from <= now && now < until) || (from > since && from <= now))
                return true;
        }
        return false;
    }
    bool BarEnabled() override { return barOpen; }
    void BringBarToTop() override { ++barRaises; }
    void Yield(double wakeAt) override {
        if (++yields > 10'000'000) {  // a runaway loop fails the test instead of hanging it
            ADD_FAILURE() << "playback never ended";
            state_.StopFlag = true;
            return;
        }
        now = std::min(wakeAt, now + kPollInterval);
        for (std::size_t i = 0; i < events_.size(); ++i) {
            if (!events_[i].fired && events_[i].time <= now) {
                events_[i].fired = true;
                events_[i].action();  // may re-enter the engine
            }
        }
    }
    void EndPlayback(double stopSecond) override {
        if (barOpen)
            ++barCloses;
        barOpen = false;
        mainHidden = false;
        ++mainRaises;
        stopTexts.push_back(StopTimeText(stopSecond));
        ++hotkeyEnables;
    }

private:
    struct Event {
        double time;
        std::function<void()> action;
        bool fired = false;
    };
    PlaybackState& state_;
    std::vector<Event> events_;
    std::map<int, std::vector<std::pair<double, double>>> keys_;
    std::map<int, double> lastTest_;
};

}  // namespace trelvo::test
