/*
 * Plays simulated crowds against a server and reports seats, hands, reply times, memory growth and
 * unstored results as named figures. Each scenario is played once, by the first figure that asks
 * for it, and kept in a static. The other figures of that scenario read their field from the same
 * result, so the benchmark loops themselves measure nothing.
 */
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <malloc.h>

#include "bench/Figure.hpp"
#include "tests/support/Crowd.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/WriteLock.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Everybody has sat down, and the first hands are under way.
constexpr double WarmUpSeconds = 60;
constexpr double PlaySeconds = 60;

/// As long as a backup might take.
constexpr double HeldSeconds = 60;
constexpr double AfterRelease = 10;

/// The memory is measured against what it was after the first minute, to the tenth with KORVANI_LOAD=full.
int minutesOfPlay() {
    // Unset, or set to anything but exactly "full", the variable gives the short run of 3 minutes.
    const char* size = std::getenv("KORVANI_LOAD");
    return size && std::string(size) == "full" ? 10 : 3;
}

struct Run {
    std::size_t seated;
    double handsPerSecond;
    double medianReply;
    double slowReply;
    double memoryGrowth;
};

/// Everything that malloc has handed out and not had back.
double heapBytes() {
    // Large blocks that malloc maps directly are counted in `hblkhd` and not in `uordblks`, so
    // both are needed.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

Run play(int players, double seconds) {
    const korvani::test::ScratchFolder folder;
    // Taken before the crowd exists, so that what the process already held is left out of both
    // sides of the growth ratio.
    const double before = heapBytes();
    korvani::test::Crowd crowd(players, folder.path("accounts.sqlite"));
    crowd.play(WarmUpSeconds);
    // Replies from the warm-up are dropped, so the percentiles describe steady play only. The
    // hands dealt so far are subtracted below for the same reason.
    crowd.forgetReplies();
    const double warmBytes = heapBytes() - before;
    const std::size_t hands = crowd.handsDealt();
    // `seconds` includes the warm-up and must exceed it, since the remainder is also the divisor:
    // 180 leaves 120 seconds, in which 3,000 hands make 25 a second.
    crowd.play(seconds - WarmUpSeconds);
    return {crowd.seated(), static_cast<double>(crowd.handsDealt() - hands) / (seconds - WarmUpSeconds),
            crowd.replySeconds(0.5), crowd.replySeconds(0.99), (heapBytes() - before) / warmBytes};
}

struct HeldRun {
    double slowReply;
    std::size_t unstored;
};

/// Another program holds the accounts' file for a minute of play.
HeldRun playWhileHeld(int players) {
    const korvani::test::ScratchFolder folder;
    const std::string database = folder.path("accounts.sqlite");
    korvani::test::Crowd crowd(players, database);
    crowd.play(WarmUpSeconds);
    {
        // The block bounds the lock's lifetime, so the play after it runs with the lock object
        // gone.
        const korvani::test::WriteLock lock(database);
        crowd.forgetReplies();
        crowd.play(HeldSeconds);
    }
    // Read before play resumes, or replies from after the release would mix into the percentile.
    const double slowReply = crowd.replySeconds(0.99);
    crowd.play(AfterRelease);
    return {slowReply, crowd.house().venue().ledger.waiting()};
}

const HeldRun& heldRunOf(benchmark::State& state) {
    static const HeldRun run = playWhileHeld(1'000);
    // The result is already there, so the loop only gives the library its iterations.
    for (auto _ : state)
        benchmark::DoNotOptimize(run);
    return run;
}

void slowWhileHeld(benchmark::State& state) {
    reportWallTime(state, heldRunOf(state).slowReply * 1s);
}

void unstored(benchmark::State& state) {
    reportCount(state, heldRunOf(state).unstored);
}

template <int Players>
const Run& runOf(benchmark::State& state) {
    // The crowd of 1,000 plays 180 or 600 seconds, as memory growth needs time to show; the other
    // size plays 120.
    const double seconds = Players == 1'000 ? minutesOfPlay() * 60.0 : WarmUpSeconds + PlaySeconds;
    // Each `Players` value instantiates its own static, so the two crowd sizes never share a
    // result.
    static const Run run = play(Players, seconds);
    for (auto _ : state)
        benchmark::DoNotOptimize(run);
    return run;
}

template <int Players>
void seated(benchmark::State& state) {
    reportCount(state, runOf<Players>(state).seated);
}

template <int Players>
void hands(benchmark::State& state) {
    reportAmount(state, runOf<Players>(state).handsPerSecond);
}

template <int Players>
void median(benchmark::State& state) {
    reportWallTime(state, runOf<Players>(state).medianReply * 1s);
}

template <int Players>
void slow(benchmark::State& state) {
    reportWallTime(state, runOf<Players>(state).slowReply * 1s);
}

void memory(benchmark::State& state) {
    reportRatio(state, runOf<1'000>(state).memoryGrowth);
}

// The reply is timed from the start of the server's tick, so it holds the wait behind the timers and the
// requests before it.
const Figure Seated1("Crowd of 1,000: players seated", AtLeast{1'000}, seated<1'000>);
const Figure Hands1("Crowd of 1,000: hands dealt a second of play", AtLeast{1}, hands<1'000>);
const Figure Median1("Crowd of 1,000: reply, median", 5ms, median<1'000>);
const Figure Slow1("Crowd of 1,000: reply, 99th percentile", 5ms, slow<1'000>);
// The title takes its minutes from the same function as the run, so the two agree while the
// environment stays unchanged.
const Figure Memory1("Crowd of 1,000: memory after " + std::to_string(minutesOfPlay()) + " min against 1 min",
                     1.1, memory);
const Figure SlowHeld("Crowd of 1,000, file held: reply, 99th percentile", 5ms, slowWhileHeld);
const Figure Unstored("Crowd of 1,000, file held: results unstored after", 0.0, unstored);
const Figure Seated5("Crowd of 5,000: players seated", AtLeast{5'000}, seated<5'000>);
const Figure Hands5("Crowd of 5,000: hands dealt a second of play", AtLeast{5}, hands<5'000>);
const Figure Median5("Crowd of 5,000: reply, median", 5ms, median<5'000>);
const Figure Slow5("Crowd of 5,000: reply, 99th percentile", 5ms, slow<5'000>);

}  // namespace
}  // namespace bench
