/*
 * Tests for FollowedFilmClock, which follows a player through the PlayerNews passed to Hear and,
 * on Read, carries the last known position forward at the last known rate. It asks its link for
 * the position through RequestPosition after a change of status and, while playing, at the times
 * LookAgainAt gives. It passes a click on to the player through PlayPause. The parameter rows feed
 * news at loop times in seconds and check one reading. The other tests check when the clock asks
 * for the position, how well readings of the frame on screen catch up with the film, and where
 * clicks go.
 */
#include "playback/followed_film_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "param_names.h"

namespace trelvo {
namespace {

// It only counts calls, so a test sees exactly when the clock asks the player for something.
class CountingLink : public FollowedPlayerLink {
public:
    void RequestPosition() override { ++positionRequests; }
    void PlayPause() override { ++playPauses; }
    int positionRequests = 0;
    int playPauses = 0;
};

// An empty field means the player said nothing about it, so the clock keeps what it knew.
PlayerNews Said(std::optional<PlayerStatus> status, std::optional<double> positionMs,
                std::optional<double> rate = std::nullopt) {
    PlayerNews news;
    news.status = status;
    news.positionMs = positionMs;
    news.rate = rate;
    return news;
}

// A position marked as a seek is taken even when it is just behind the running position, which a
// plain reading would not be.
PlayerNews SeekedTo(double positionMs) {
    PlayerNews news;
    news.positionMs = positionMs;
    news.seek = true;
    return news;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr auto kPlaying = PlayerStatus::Playing;
constexpr auto kPaused = PlayerStatus::Paused;

// The loop time, in seconds, at which the clock hears a piece of news.
struct Heard {
    double at;
    PlayerNews news;
};

struct ClockRow {
    const char* name;
    std::vector<Heard> heard;
    double readAt;
    FilmClock::Status status;
    double positionMs;  // checked while playing or paused
};

class FollowedFilmClockRows : public ::testing::TestWithParam<ClockRow> {};

// Each row starts the clock at loop time 0 and position 0, hears its news in order, then reads
// once at readAt.
TEST_P(FollowedFilmClockRows, ReadsWhatThePlayerSaidRunOnAtItsRate) {
    const ClockRow& row = GetParam();
    CountingLink link;
    FollowedFilmClock clock(link);
    clock.Start(0, 0);
    for (const Heard& heard : row.heard)
        clock.Hear(heard.news, heard.at);
    // "AReadingAFrameBehindIsTheFrameOnScreen": at 1 s the clock runs at 1000, the reading 960 is
    // ignored, and at 1.5 it reads 1500. The reading 1030 is taken and gives 1530, the seek to 960
    // gives 1460, and "PositionZeroForeverIsFollowed" takes a reading 1000 ms behind and gives
    // 500. While paused, 960 is taken as it is.
    const FilmClock::Reading reading = clock.Read(row.readAt);
    EXPECT_EQ(reading.status, row.status);
    // Position and rate are checked only while playing or paused, because a stopped or gone player
    // shows nothing.
    if (row.status == FilmClock::Status::Playing || row.status == FilmClock::Status::Paused) {
        EXPECT_NEAR(reading.positionMs, row.positionMs, 1e-6);
        EXPECT_GT(reading.rate, 0);
    }
}

using Status = FilmClock::Status;
// "PlayingRunsOnAtItsRate": 10000 plus 2 s × 1000 × 1.5 gives 13000.
// "RateChangeKeepsWhatRanBefore": 1000 ms at rate 1, then 1 s at rate 2, gives 3000.
// "ResumedRunsFromWhereItPaused": 2000 at the pause is held until 7, and then 1000 more at 8 gives
// 3000. "RateZeroHoldsTheFilm" keeps 2000 and reads as Paused. A negative, absurd or NaN rate
// keeps rate 1, and an absurd or NaN position keeps the running one.
INSTANTIATE_TEST_SUITE_P(
    , FollowedFilmClockRows,
    ::testing::Values(
        ClockRow{"UnknownUntilTold", {}, 5, Status::Stopped, 0},
        ClockRow{
            "PlayingRunsOnAtItsRate", {{0, Said(kPlaying, 10000, 1.5)}}, 2, Status::Playing, 13000},
        ClockRow{"PausedHolds", {{0, Said(kPaused, 5000, 1)}}, 10, Status::Paused, 5000},
        ClockRow{"StoppedShowsNothing",
                 {{0, Said(PlayerStatus::Stopped, 5000, 1)}},
                 1,
                 Status::Stopped,
                 0},
        ClockRow{"SeekLandsWhereItSays",
                 {{0, Said(kPlaying, 0, 1)}, {1, SeekedTo(60000)}},
                 1.5,
                 Status::Playing,
                 60500},
        ClockRow{"SeekBackWhilePaused",
                 {{0, Said(kPaused, 90000, 1)}, {3, SeekedTo(30000)}},
                 9,
                 Status::Paused,
                 30000},
        ClockRow{"RateChangeKeepsWhatRanBefore",
                 {{0, Said(kPlaying, 0, 1)}, {1, Said(std::nullopt, std::nullopt, 2)}},
                 2,
                 Status::Playing,
                 3000},
        ClockRow{"ResumedRunsFromWhereItPaused",
                 {{0, Said(kPlaying, 0, 1)},
                  {2, Said(kPaused, std::nullopt)},
                  {7, Said(kPlaying, std::nullopt)}},
                 8,
                 Status::Playing,
                 3000},
        // Players read the frame on screen: a reading a frame behind is not a step back.
        ClockRow{"AReadingAFrameBehindIsTheFrameOnScreen",
                 {{0, Said(kPlaying, 0, 1)}, {1, Said(std::nullopt, 960)}},
                 1.5,
                 Status::Playing,
                 1500},
        ClockRow{"AReadingAheadIsTaken",
                 {{0, Said(kPlaying, 0, 1)}, {1, Said(std::nullopt, 1030)}},
                 1.5,
                 Status::Playing,
                 1530},
        ClockRow{"ASeekAFrameBackIsTaken",
                 {{0, Said(kPlaying, 0, 1)}, {1, SeekedTo(960)}},
                 1.5,
                 Status::Playing,
                 1460},
        ClockRow{"AReadingWhilePausedIsTaken",
                 {{0, Said(kPaused, 1000, 1)}, {1, Said(std::nullopt, 960)}},
                 2,
                 Status::Paused,
                 960},
        // A player that misbehaves moves the bar only as far as a film can go.
        ClockRow{"GoneMidFilm",
                 {{0, Said(kPlaying, 1000, 1)}, {1, PlayerNews::Gone()}},
                 2,
                 Status::Gone,
                 0},
        ClockRow{"PositionZeroForeverIsFollowed",
                 {{0, Said(kPlaying, 0, 1)}, {1, Said(std::nullopt, 0)}},
                 1.5,
                 Status::Playing,
                 500},
        ClockRow{
            "NegativePositionIsTheStart", {{0, Said(kPaused, -5000, 1)}}, 1, Status::Paused, 0},
        ClockRow{"AbsurdPositionIgnored",
                 {{0, Said(kPlaying, 1000, 1)}, {1, Said(std::nullopt, 9.2e15)}},
                 2,
                 Status::Playing,
                 3000},
        ClockRow{"PositionNotANumberIgnored",
                 {{0, Said(kPaused, 1000, 1)}, {1, Said(std::nullopt, kNaN)}},
                 2,
                 Status::Paused,
                 1000},
        ClockRow{"RateZeroHoldsTheFilm",
                 {{0, Said(kPlaying, 1000, 1)}, {1, Said(std::nullopt, std::nullopt, 0)}},
                 5,
                 Status::Paused,
                 2000},
        ClockRow{"NegativeRateIgnored", {{0, Said(kPlaying, 0, -1)}}, 2, Status::Playing, 2000},
        ClockRow{"AbsurdRateIgnored", {{0, Said(kPlaying, 0, 1e9)}}, 2, Status::Playing, 2000},
        ClockRow{"RateNotANumberIgnored", {{0, Said(kPlaying, 0, kNaN)}}, 2, Status::Playing, 2000},
        ClockRow{"NeverRunsPastTheLongestFilm",
                 {{0, Said(kPlaying, kLongestFilmMs - 100, 100)}},
                 3600,
                 Status::Playing,
                 kLongestFilmMs}),
    test::RowName());

TEST(FollowedFilmClockTest, ReadsThePositionOnChangesAndOnceASecondWhilePlaying) {
    CountingLink link;
    FollowedFilmClock clock(link);
    // Start asks nothing by itself.
    clock.Start(0, 0);
    EXPECT_EQ(link.positionRequests, 0) << "the follow's first question asks it already";
    // News with a status asks for the position at once.
    clock.Hear(Said(kPlaying, 0, 1), 0);
    EXPECT_EQ(link.positionRequests, 1) << "a change of status is likeliest to move the film";
    clock.Read(0.5);
    EXPECT_EQ(link.positionRequests, 1);
    // The next look is kPositionReadSeconds after the status news heard at 0.
    EXPECT_DOUBLE_EQ(clock.LookAgainAt(), kPositionReadSeconds);
    // The reading at the due time and the one after it together make exactly one new request, and
    // they move the next look on by kPositionReadSeconds.
    clock.Read(kPositionReadSeconds);
    clock.Read(1.2);
    EXPECT_EQ(link.positionRequests, 2);
    EXPECT_DOUBLE_EQ(clock.LookAgainAt(), 2 * kPositionReadSeconds);
    // A bare position, whether an answer or a seek, neither asks nor moves the schedule.
    clock.Hear(Said(std::nullopt, 5000), 1.3);  // an answer or a seek asks nothing more
    EXPECT_EQ(link.positionRequests, 2);

    // Pausing is a change of status too, so it asks once more.
    clock.Hear(Said(kPaused, std::nullopt), 1.5);
    EXPECT_EQ(link.positionRequests, 3);
    // While paused no request is made, however late the reading, and LookAgainAt becomes infinity.
    clock.Read(10);
    EXPECT_EQ(link.positionRequests, 3) << "a paused film is not read again";
    EXPECT_TRUE(std::isinf(clock.LookAgainAt()));
}

// A player says the time of the frame on screen: up to a frame behind the film. Read on the
// clock's own schedule, its readings must bring the running position up to the film, whatever
// the frame rate and wherever its frames fall on the loop's clock.
struct FrameRateRow {
    const char* name;
    double framesPerSecond;
    double firstFrameMs;  // on the loop's clock
};

class FollowedFilmClockFrames : public ::testing::TestWithParam<FrameRateRow> {};

// The player reports the start of the last frame begun. The clock is read on its own schedule and
// fed that value ten times, then read halfway to the next look. The result may never be ahead of
// the true film time, now × 1000, nor more than half a frame behind it.
TEST_P(FollowedFilmClockFrames, ReadingsOfTheFrameOnScreenCatchUpWithTheFilm) {
    const FrameRateRow& row = GetParam();
    const double frameMs = 1000 / row.framesPerSecond;
    // The film plays at rate 1 from 0 at loop time 0; the player says the last frame begun.
    const auto onScreen = [&](double now) {
        // At 24 fps a frame is about 41.667 ms; with the first frame at 7, the loop time 45 ms
        // gives floor(38 / 41.667) = 0, so the frame on screen starts at 7.
        return row.firstFrameMs + std::floor((now * 1000 - row.firstFrameMs) / frameMs) * frameMs;
    };
    CountingLink link;
    FollowedFilmClock clock(link);
    // The status comes first, so the position heard next starts a playing film.
    clock.Hear(Said(kPlaying, 0, 1), 0.045);  // heard 45 ms late, as mpv's signal comes
    clock.Hear(Said(std::nullopt, onScreen(0.045)), 0.045);
    for (int reading = 0; reading < 10; ++reading) {
        const double now = clock.LookAgainAt();
        clock.Read(now);
        clock.Hear(Said(std::nullopt, onScreen(now)), now);
    }
    // Reading half a second before the next look tests the position the clock coasts to between
    // readings.
    const double now = clock.LookAgainAt() - 0.5;
    const double behindMs = now * 1000 - clock.Read(now).positionMs;
    EXPECT_GE(behindMs, -1e-6) << "never ahead of the film";
    EXPECT_LE(behindMs, frameMs / 2 + 1e-6) << "of a " << frameMs << " ms frame";
}

// The first frames are placed so that readings a whole second apart would all be most of a
// frame behind.
INSTANTIATE_TEST_SUITE_P(
    FrameRates, FollowedFilmClockFrames,
    ::testing::Values(FrameRateRow{"Film24", 24, 7}, FrameRateRow{"Ntsc23_976", 24000.0 / 1001, 7},
                      FrameRateRow{"Pal25", 25, 10}, FrameRateRow{"Ntsc29_97", 30000.0 / 1001, 15},
                      FrameRateRow{"Video30", 30, 15}, FrameRateRow{"Video50", 50, 7},
                      FrameRateRow{"Video60", 60, 30}),
    test::RowName());

// A click only asks the player to toggle; the status changes only when news of it comes back.
TEST(FollowedFilmClockTest, AClickPausesOrResumesThePlayerItself) {
    CountingLink link;
    FollowedFilmClock clock(link);
    clock.Hear(Said(kPlaying, 0, 1), 0);
    clock.PlayPause(1);
    EXPECT_EQ(link.playPauses, 1);
    EXPECT_EQ(clock.Read(1).status, FilmClock::Status::Playing) << "until the player says so";
    EXPECT_FALSE(clock.Own());
}

}  // namespace
}  // namespace trelvo
