#include "playback/playback_simulation.h"

#include <cmath>

#include "formats/clock_text.h"
#include "formats/text_encoding.h"
#include "formats/text_rules.h"

namespace trelvo {

PlaybackSimulation::PlaybackSimulation(std::string fileBoxText, std::string frameRateText,
                                       std::string startText, std::string encodingChoice)
    : SimulatedHost({std::move(fileBoxText), std::move(frameRateText), std::move(startText),
                     FrameTimes::WholeSeconds, std::move(encodingChoice)}),
      engine_(state_, *this, *this) {}

void PlaybackSimulation::Run() {
    // The start as SettlePlayStart settles it, but with the list read as it plays.
    if (boxes_.fileBoxText.empty())
        return;
    const std::string path(TrimBlanks(boxes_.fileBoxText));
    PlayStart start;
    start.encoding = encoding_ = FileEncoding(path, boxes_.encodingChoice);
    start.startSecond = ParseClockText(boxes_.startText);
    CheckFile(path, start);
    if (start.load.Ok()) {
        reader_.emplace(path, boxes_.frameRateText, encoding_, FrameTimes::WholeSeconds);
        // The engine finds its start in a list that begins there: the entries before it are
        // read past.
        SubtitleList passed;
        for (std::size_t index = 0; index < firstIndex_ && reader_->ReadInto(passed); ++index)
            passed.ReleaseBefore(index);
        reader_->ReadInto(state_.Subtitles);
    }
    if (const std::optional<PlayRefusal> why = engine_.BtnPlay_Click(start))
        refusal_ = PlaybackRefusal{*why, start.load};
}

void PlaybackSimulation::CheckFile(const std::string& path, PlayStart& start) {
    SubtitleFileReader check(path, boxes_.frameRateText, encoding_, FrameTimes::WholeSeconds);
    SubtitleList read;
    bool found = false;
    while (check.ReadInto(read)) {
        const std::size_t last = read.size() - 1;
        if (!found && start.startSecond && read.StartOf(last) >= *start.startSecond) {
            found = true;
            firstIndex_ = last;
        }
        read.ReleaseBefore(last);
    }
    start.load = check.Outcome();
}

void PlaybackSimulation::FeedList() {
    SubtitleList& list = state_.Subtitles;
    const auto next = static_cast<std::size_t>(engine_.Fields().NextIndex);
    while (list.size() <= next && reader_ && reader_->ReadInto(list)) {
    }
    list.ReleaseBefore(next);
}

void PlaybackSimulation::Yield(double wakeAt) {
    ++passes_;
    RecordTransition();
    FeedList();
    // Nothing is pressed or paused here, so the seconds before the next change are idle.
    engine_.PassQuietSeconds();
    // Nothing is paused and no key is pressed, so the next second is all there is to wait for;
    // should the engine not name a later moment, time still moves on.
    clock_ = std::isfinite(wakeAt) && wakeAt > clock_ ? wakeAt : clock_ + 1;
}

void PlaybackSimulation::EndPlayback(double stopSecond) {
    RecordTransition();
    barShown_ = false;
    events_.Add({PlaybackEvent::Kind::Stop, stopSecond, -1, StopTimeText(stopSecond)});
}

void PlaybackSimulation::RecordTransition() {
    const PlaybackFields& fields = engine_.Fields();
    const bool showing = fields.Showing;
    if (showing == wasShowing_)
        return;
    wasShowing_ = showing;
    if (showing) {
        shownIndex_ = static_cast<std::int32_t>(fields.NextIndex - 1) +
                      static_cast<std::int32_t>(firstIndex_);
        events_.Add({PlaybackEvent::Kind::Show, fields.CurrentSecond, shownIndex_, fields.CurText});
    } else {
        events_.Add({PlaybackEvent::Kind::Clear, fields.CurrentSecond, shownIndex_, {}});
    }
}

}  // namespace trelvo
