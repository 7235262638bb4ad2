/*
 * Feeds made-up readings and server frames to the two checks of the benchmark, between() and
 * whyNoOwnTurn(), and looks at the fault that each gives back. An empty fault means that the
 * measurement counts, and any other text says why it does not, of which the tests match a
 * fragment. No game or server runs: all times are offsets from the one Start, so the results do
 * not depend on how fast the tests run.
 */
#include <gmock/gmock.h>

#include "bench/OwnTurn.hpp"
#include "bench/Watched.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::IsEmpty;

// A figure is taken only when these say that it measured what it names: a check that passes whatever it is
// shown would let a stuck screen, or a turn that was not the player's, count as one.

const Clock::time_point Start = Clock::now();

// The display time is half the game time, so a check that mixed up the two would give a wrong
// figure. The cast is needed because seconds held as a double do not convert to the clock's
// duration by themselves.
Reading readingAt(std::chrono::duration<double> time, double gameSeconds, std::uint64_t frames) {
    return {.time = Start + std::chrono::duration_cast<Clock::duration>(time),
            .gameSeconds = gameSeconds,
            .displaySeconds = gameSeconds / 2,
            .frames = frames};
}

TEST(Pace, AScreenCountsOnlyWhileItDrawsAtItsPace) {
    constexpr Pace Twinkling{12, 25};
    // Over 5 s the game time grows by 0.5 s, a share of 0.1, the display time by half of that, and
    // 75 more frames make 15 a second.
    const Watched twinkling = between(readingAt(0s, 1, 100), readingAt(5s, 1.5, 175), Twinkling);
    EXPECT_THAT(twinkling.fault, IsEmpty());
    EXPECT_DOUBLE_EQ(twinkling.game, 0.1);
    EXPECT_DOUBLE_EQ(twinkling.display, 0.05);
    EXPECT_DOUBLE_EQ(twinkling.framesPerSecond, 15);
    EXPECT_EQ(twinkling.to - twinkling.from, 5s);

    // Both ends of a pace still count: 60 frames in 5 s are exactly 12 a second and 125 are
    // exactly 25, while one frame fewer or more falls outside.
    const struct {
        std::uint64_t framesIn5s;
        Pace pace;
        bool isMeasure;
    } cases[] = {
        {60, Twinkling, true},
        {125, Twinkling, true},
        // Stuck, or drawing something else besides.
        {59, Twinkling, false},
        {126, Twinkling, false},
        {0, Twinkling, false},
        // A minimised window draws nothing, not even one frame.
        {0, {0, 0}, true},
        {1, {0, 0}, false},
    };
    for (const auto& each : cases) {
        // The count starts at 7, so that only the difference between the readings can give the
        // right answer, not the total.
        const Watched watched =
            between(readingAt(0s, 1, 7), readingAt(5s, 1, 7 + each.framesIn5s), each.pace);
        EXPECT_EQ(watched.fault.empty(), each.isMeasure) << each.framesIn5s << " frames";
        if (!each.isMeasure) {
            EXPECT_THAT(watched.fault, HasSubstr("frames a second"));
        }
    }
}

// The pace of 0 to 100 is wide enough for the 12 frames a second read here, so only the missing
// value can be the fault.
TEST(Pace, WhatCannotBeReadIsNoMeasure) {
    Reading noFrames = readingAt(5s, 2, 0);
    noFrames.frames.reset();
    Reading noTime = readingAt(5s, 2, 60);
    noTime.gameSeconds.reset();
    EXPECT_THAT(between(readingAt(0s, 1, 0), noFrames, {0, 100}).fault, HasSubstr("frames"));
    EXPECT_THAT(between(readingAt(0s, 1, 0), noTime, {0, 100}).fault, HasSubstr("processor time"));
}

// Account, Tables, TienLen and Chat are modules, while Join, NewRound, Turn and Play are events.
// Tables and Join may both be 33, since a frame holds the two numbers apart.
constexpr int Account = 32;
constexpr int Tables = 33;
constexpr int TienLen = 35;
constexpr int Chat = 40;
constexpr int Join = 33;
constexpr int NewRound = 34;
constexpr int Turn = 36;
constexpr int Play = 37;

ServerTap::Frame at(std::chrono::seconds time, int module, int event, std::string json) {
    return {Start + time, module, event, std::move(json)};
}

/// The player signs in and sits in seat 2 at a table of 30 s turns.
std::vector<ServerTap::Frame> seated() {
    // The id "p7" ties the two frames together: the first says who the player is, the second which
    // seat is his. Later frames name only a seat, as in "playerIdx":2.
    return {
        at(0s, Account, 1, R"({"code":0,"body":{"playerId":"p7","userName":"lan_anh"}})"),
        at(1s, Tables, Join,
           R"({"code":0,"body":{"timeOut":30,"players":{"1":{"playerId":"c1"},"2":{"playerId":"p7"}}}})")};
}

// The own turn is measured from 20 s to 30 s.
TEST(OwnTurn, OnlyThePlayersOwnTurnWithNothingElseAtTheTableCounts) {
    // Each case adds its frames to those of seated(). With 30 s for a turn, one that begins at 15
    // s lasts until 45 s, past the time watched, but one that begins at 0 s is over at 30 s, just
    // as the watching ends, and so counts as run out.
    const struct {
        const char* what;
        std::vector<ServerTap::Frame> after;
        const char* fault;
    } cases[] = {
        {"his turn", {at(15s, TienLen, Turn, R"({"playerIdx":2})")}, ""},
        {"a round that he leads", {at(15s, TienLen, NewRound, R"({"playerIdx":2})")}, ""},
        {"what comes after the time watched",
         {at(15s, TienLen, Turn, R"({"playerIdx":2})"), at(31s, TienLen, Play, R"({"playerIdx":2})")},
         ""},
        {"a chat meanwhile",
         {at(15s, TienLen, Turn, R"({"playerIdx":2})"), at(25s, Chat, 1, R"({"message":"hi"})")},
         ""},
        {"another's turn", {at(15s, TienLen, Turn, R"({"playerIdx":1})")}, "not the player's"},
        {"his turn, then another's",
         {at(12s, TienLen, Turn, R"({"playerIdx":2})"), at(18s, TienLen, Turn, R"({"playerIdx":1})")},
         "not the player's"},
        {"a turn that begins while watched",
         {at(21s, TienLen, Turn, R"({"playerIdx":2})")},
         "not the player's"},
        {"a play meanwhile",
         {at(15s, TienLen, Turn, R"({"playerIdx":2})"), at(25s, TienLen, Play, R"({"playerIdx":2})")},
         "moved on"},
        {"a turn that runs out", {at(0s, TienLen, Turn, R"({"playerIdx":2})")}, "ran out"},
    };
    for (const auto& each : cases) {
        std::vector<ServerTap::Frame> frames = seated();
        frames.insert(frames.end(), each.after.begin(), each.after.end());
        const std::string fault = whyNoOwnTurn(frames, Start + 20s, Start + 30s);
        // Every text contains the empty one, so the match below proves nothing for a case without
        // a fault; this comparison does.
        EXPECT_EQ(fault.empty(), std::string_view(each.fault).empty()) << each.what << ": " << fault;
        EXPECT_THAT(fault, HasSubstr(each.fault)) << each.what;
    }
}

TEST(OwnTurn, APlayerWhoSatNowhereHasNoTurn) {
    std::vector<ServerTap::Frame> frames = seated();
    // Takes away the join, so nothing says whose seat 2 is and the turn there cannot be put down
    // to the player.
    frames.pop_back();
    frames.push_back(at(15s, TienLen, Turn, R"({"playerIdx":2})"));
    EXPECT_THAT(whyNoOwnTurn(frames, Start + 20s, Start + 30s), HasSubstr("no table"));
    // A join that failed seats nobody.
    frames.push_back(at(16s, Tables, Join, R"({"code":5,"body":{"players":{"2":{"playerId":"p7"}}}})"));
    EXPECT_THAT(whyNoOwnTurn(frames, Start + 20s, Start + 30s), HasSubstr("no table"));
}

}  // namespace
}  // namespace bench
