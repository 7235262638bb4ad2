/*
 * Plays one crowd of 1,000 players and one of 5,000 against the server, and draws several figures
 * from each. `play` gathers the numbers of a crowd into one `Run`, `runOf` keeps that run for the
 * rest of the process, and the small templates pick a field of it and report it. Whichever figure
 * of a crowd comes first therefore bears the 30 seconds of play, and the others read the same run.
 */
#include <optional>

#include "bench/Figure.hpp"
#include "tests/support/SocketCrowd.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr double PlaySeconds = 30;
constexpr double BytesInMebibyte = 1 << 20;

/// What cannot be measured stays empty, and its figure misses.
struct Run {
    std::size_t connected;
    std::size_t seated;
    std::size_t unanswered;
    double repliesPerSecond;
    std::optional<double> medianReply;
    std::optional<double> slowReply;
    std::optional<double> serverMebibytes;
};

Run play(int players) {
    korvani::test::SocketCrowd crowd(players);
    crowd.play(PlaySeconds);
    const auto bytes = crowd.serverBytes();
    // The crowd goes when this function returns, so all that the figures need is copied out of it
    // here.
    return {crowd.connected(),
            crowd.seated(),
            crowd.asked() - crowd.answered(),
            static_cast<double>(crowd.answered()) / PlaySeconds,
            crowd.replySeconds(0.5),
            crowd.replySeconds(0.99),
            bytes ? std::optional(*bytes / BytesInMebibyte) : std::nullopt};
}

template <int Players>
const Run& runOf(benchmark::State& state) {
    // Each value of `Players` has a static of its own, shared by all the figures of that crowd.
    // The play happens outside the loop below, which is there because the library expects a
    // benchmark to run its iterations.
    static const Run run = play(Players);
    for (auto _ : state)
        benchmark::DoNotOptimize(run);
    return run;
}

template <int Players, std::size_t Run::*Count>
void count(benchmark::State& state) {
    reportCount(state, runOf<Players>(state).*Count);
}

template <int Players, double Run::*Amount>
void amount(benchmark::State& state) {
    reportAmount(state, runOf<Players>(state).*Amount);
}

template <int Players>
void memory(benchmark::State& state) {
    if (const auto& mebibytes = runOf<Players>(state).serverMebibytes)
        reportAmount(state, *mebibytes);
    else
        state.SkipWithError("the server's memory could not be read");
}

template <int Players, std::optional<double> Run::*Seconds>
void duration(benchmark::State& state) {
    // Multiplying by 1s turns the plain number into a duration that keeps its fraction: 0.004
    // becomes 4 ms.
    if (const auto& seconds = runOf<Players>(state).*Seconds)
        reportWallTime(state, *seconds * 1s);
    else
        state.SkipWithError("no request was answered");
}

// The real server program, and a player on each of its sockets who gets ready every 3 seconds: a reply is
// timed from the write of its request to the frame that answers it.
const Figure Connected1("Sockets, 1,000 players: connected", AtLeast{1'000}, count<1'000, &Run::connected>);
const Figure Seated1("Sockets, 1,000 players: seated", AtLeast{1'000}, count<1'000, &Run::seated>);
// A plain double is the greatest value allowed, so a single unanswered request is already over
// this limit.
const Figure Unanswered1("Sockets, 1,000 players: requests unanswered", 0.0, count<1'000, &Run::unanswered>);
// 1,000 players who each ask every 3 seconds make about 333 requests a second, and 250 is three
// quarters of that. The 1,250 for 5,000 players is the same share of about 1,667.
const Figure Replies1("Sockets, 1,000 players: replies a second", AtLeast{250},
                      amount<1'000, &Run::repliesPerSecond>);
const Figure Median1("Sockets, 1,000 players: reply, median", 5ms, duration<1'000, &Run::medianReply>);
const Figure Slow1("Sockets, 1,000 players: reply, 99th percentile", 5ms, duration<1'000, &Run::slowReply>);
const Figure Memory1("Sockets, 1,000 players: server's resident memory, MiB", 64.0, memory<1'000>);
const Figure Connected5("Sockets, 5,000 players: connected", AtLeast{5'000}, count<5'000, &Run::connected>);
const Figure Seated5("Sockets, 5,000 players: seated", AtLeast{5'000}, count<5'000, &Run::seated>);
const Figure Unanswered5("Sockets, 5,000 players: requests unanswered", 0.0, count<5'000, &Run::unanswered>);
const Figure Replies5("Sockets, 5,000 players: replies a second", AtLeast{1'250},
                      amount<5'000, &Run::repliesPerSecond>);
const Figure Median5("Sockets, 5,000 players: reply, median", 5ms, duration<5'000, &Run::medianReply>);
const Figure Slow5("Sockets, 5,000 players: reply, 99th percentile", 5ms, duration<5'000, &Run::slowReply>);
const Figure Memory5("Sockets, 5,000 players: server's resident memory, MiB", 128.0, memory<5'000>);

}  // namespace
}  // namespace bench
