#include "bench/Figure.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Four players at Tien len: a full hand with a selection, two plays on the table and a running turn ring.
class MidHand final : public test::AtTable {
public:
    MidHand() {
        sit();
        deal("3c 4d 6s 7h 8c Td Js Jh Qd Kc Ah 2s 2h");
        play(Left, "3s 4s 5s 6c 7c");
        play(Top, "5d 6d 7d 8d 9d");
        select("8c Td Js");
    }

    void step() {
        // Before the ring can run out and leave the frame with nothing to move.
        if (frames_++ % 600 == 0)
            giveTurn(Right);
        frame();
    }

private:
    void TestBody() override {}

    int frames_ = 0;
};

void ownWork(benchmark::State& state) {
    MidHand table;
    for (auto _ : state) {
        table.step();
        engine::director().draw();
    }
}

void drawCalls(benchmark::State& state) {
    MidHand table;
    std::size_t most = 0;
    for (auto _ : state) {
        table.step();
        most = std::max(most, engine::director().record().batches().size());
    }
    bench::reportCount(state, most);
}

/// Reading the pixels back makes sure that they have been drawn. Its time is counted too.
void wholeFrame(benchmark::State& state) {
    MidHand table;
    MidHand::capture();
    const auto start = Clock::now();
    for (auto _ : state) {
        table.step();
        benchmark::DoNotOptimize(MidHand::capture());
    }
    bench::reportWallTime(state, (Clock::now() - start) / state.iterations());
}

const bench::Figure Own("Table in mid-hand: our own work for a frame", 500us, ownWork);
const bench::Figure Calls("Table in mid-hand: draw calls in a frame", 30, drawCalls);
const bench::Figure Whole("Table in mid-hand: a 1280x720 frame on software GL", 16ms, wholeFrame);

}  // namespace
}  // namespace korvani
