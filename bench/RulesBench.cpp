#include "Classes/rules/Logic.hpp"
#include "bench/Figure.hpp"
#include "tests/support/FiveCardHands.hpp"

namespace korvani {
namespace {

using namespace std::chrono_literals;

void classifyEveryHand(benchmark::State& state) {
    const Logic& logic = Logic::forGame(GameType::ChinesePoker);
    for (auto _ : state)
        test::forEachFiveCardHand(
            [&](const Group& hand) { benchmark::DoNotOptimize(logic.parseType(hand)); });
}

Group fourPairsFrom(RankType lowest) {
    Group run;
    for (int step = 0; step < 4; ++step) {
        const auto rank = static_cast<RankType>(static_cast<int>(lowest) + step);
        run.add(Group({Card(rank, SuitType::Spade), Card(rank, SuitType::Heart)}));
    }
    return run;
}

// The dearest pair of plays that a rule joins: each is tried as a run first, and their tie is then broken.
// They are asked as a table asks, through the current game.
void beatFourPairs(benchmark::State& state) {
    const Group onTable = fourPairsFrom(RankType::Three);
    const Group played = fourPairsFrom(RankType::Nine);
    for (auto _ : state)
        benchmark::DoNotOptimize(Logic::getInstance()->canBeat(onTable, played));
    if (!(played > onTable))
        state.SkipWithError("the current game is not Tien len");
}

const bench::Figure Classify("Mau binh: classifying all five-card hands", 3s, classifyEveryHand);
const bench::Figure CanBeat("Tien len: one canBeat", 2us, beatFourPairs);

}  // namespace
}  // namespace korvani
