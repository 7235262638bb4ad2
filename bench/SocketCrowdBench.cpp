#include "bench/Figure.hpp"
#include "tests/support/SocketCrowd.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr double PlaySeconds = 30;
constexpr double BytesInMebibyte = 1 << 20;

struct Run {
    std::size_t connected;
    std::size_t seated;
    std::size_t unanswered;
    double repliesPerSecond;
    double medianReply;
    double slowReply;
    double serverMebibytes;
};

Run play(int players) {
    korvani::test::SocketCrowd crowd(players);
    crowd.play(PlaySeconds);
    return {crowd.connected(),
            crowd.seated(),
            crowd.asked() - crowd.answered(),
            static_cast<double>(crowd.answered()) / PlaySeconds,
            crowd.replySeconds(0.5),
            crowd.replySeconds(0.99),
            crowd.serverBytes() / BytesInMebibyte};
}

template <int Players>
const Run& runOf(benchmark::State& state) {
    static const Run run = play(Players);
    for (auto _ : state)
        benchmark::DoNotOptimize(run);
    return run;
}

template <int Players>
void connected(benchmark::State& state) {
    reportCount(state, runOf<Players>(state).connected);
}

template <int Players>
void seated(benchmark::State& state) {
    reportCount(state, runOf<Players>(state).seated);
}

template <int Players>
void unanswered(benchmark::State& state) {
    reportCount(state, runOf<Players>(state).unanswered);
}

template <int Players>
void replies(benchmark::State& state) {
    reportAmount(state, runOf<Players>(state).repliesPerSecond);
}

template <int Players>
void median(benchmark::State& state) {
    reportWallTime(state, runOf<Players>(state).medianReply * 1s);
}

template <int Players>
void slow(benchmark::State& state) {
    reportWallTime(state, runOf<Players>(state).slowReply * 1s);
}

template <int Players>
void memory(benchmark::State& state) {
    reportAmount(state, runOf<Players>(state).serverMebibytes);
}

// The real server program, and a player on each of its sockets who gets ready every 3 seconds: a reply is
// timed from the write of its request to the frame that answers it.
const Figure Connected1("Sockets, 1,000 players: connected", AtLeast{1'000}, connected<1'000>);
const Figure Seated1("Sockets, 1,000 players: seated", AtLeast{1'000}, seated<1'000>);
const Figure Unanswered1("Sockets, 1,000 players: requests unanswered", 0.0, unanswered<1'000>);
const Figure Replies1("Sockets, 1,000 players: replies a second", AtLeast{250}, replies<1'000>);
const Figure Median1("Sockets, 1,000 players: reply, median", 5ms, median<1'000>);
const Figure Slow1("Sockets, 1,000 players: reply, 99th percentile", 5ms, slow<1'000>);
const Figure Memory1("Sockets, 1,000 players: server's resident memory, MiB", 64.0, memory<1'000>);
const Figure Connected5("Sockets, 5,000 players: connected", AtLeast{5'000}, connected<5'000>);
const Figure Seated5("Sockets, 5,000 players: seated", AtLeast{5'000}, seated<5'000>);
const Figure Unanswered5("Sockets, 5,000 players: requests unanswered", 0.0, unanswered<5'000>);
const Figure Replies5("Sockets, 5,000 players: replies a second", AtLeast{1'250}, replies<5'000>);
const Figure Median5("Sockets, 5,000 players: reply, median", 5ms, median<5'000>);
const Figure Slow5("Sockets, 5,000 players: reply, 99th percentile", 5ms, slow<5'000>);
const Figure Memory5("Sockets, 5,000 players: server's resident memory, MiB", 128.0, memory<5'000>);

}  // namespace
}  // namespace bench
