#include <fstream>
#include <optional>
#include <thread>

#include "bench/Figure.hpp"
#include "tests/support/desktop/RealGame.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
using korvani::test::Process;
using korvani::test::RealGame;

/// For the slides, the toasts and the scroll bar that follow the arrival on a screen.
constexpr auto TimeToSettle = 5s;
constexpr auto TimeWatched = 5s;

std::ifstream factsOf(const Process& process, const char* file) {
    return std::ifstream("/proc/" + std::to_string(process.id()) + '/' + file);
}

double residentPages(const Process& process) {
    double pages = 0;
    factsOf(process, "statm") >> pages >> pages;
    return pages;
}

/// Of all threads together.
double processorSeconds(const Process& process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process.id(), &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Of the one thread that steps and draws.
double frameLoopSeconds(const Process& process) {
    double nanoseconds = 0;
    factsOf(process, "schedstat") >> nanoseconds;
    return nanoseconds / 1e9;
}

double growthWhileWatched(double (*seconds)(const Process&), const Process& process) {
    std::this_thread::sleep_for(TimeToSettle);
    const double before = seconds(process);
    std::this_thread::sleep_for(TimeWatched);
    return seconds(process) - before;
}

struct Costs {
    double loginShare;
    double tablesShare;
    double minimisedSeconds;
    double memoryRatio;
};

std::optional<double> pagesOfAnEmptyWindow() {
    const auto [width, height] = RealGame::StartSize;
    Process window(
        {korvani::test::builtProgram("empty-window"), std::to_string(width), std::to_string(height)});
    return window.prints("shown") ? std::optional(residentPages(window)) : std::nullopt;
}

/// One walk of the real program gives all the figures. Nothing when it gets stuck.
std::optional<Costs> walk() {
    const korvani::test::Desktop desktop;
    const auto emptyPages = pagesOfAnEmptyWindow();
    RealGame game(desktop);
    const auto shareOfACore = [&game] {
        return growthWhileWatched(processorSeconds, game.process()) / TimeWatched.count();
    };
    Costs costs{};
    if (!emptyPages || !game.reachLogin())
        return std::nullopt;
    costs.loginShare = shareOfACore();

    // The home screen twinkles, so it would draw every frame.
    if (!game.signUp() || !game.minimise())
        return std::nullopt;
    costs.minimisedSeconds = growthWhileWatched(frameLoopSeconds, game.process());

    if (!game.restore() || !game.chooseGame())
        return std::nullopt;
    costs.tablesShare = shareOfACore();

    if (!game.joinTable())
        return std::nullopt;
    game.getReady();
    std::this_thread::sleep_for(TimeToSettle + TimeWatched);
    costs.memoryRatio = residentPages(game.process()) / *emptyPages;
    return game.process().isRunning() ? std::optional(costs) : std::nullopt;
}

const std::optional<Costs>& costsFor(benchmark::State& state) {
    static const auto costs = walk();
    if (!costs)
        state.SkipWithError("the game never got to a table");
    for (auto _ : state)
        benchmark::DoNotOptimize(costs);
    return costs;
}

template <double Costs::*Ratio>
void ratio(benchmark::State& state) {
    if (const auto& costs = costsFor(state))
        reportRatio(state, (*costs).*Ratio);
}

template <double Costs::*Share>
void share(benchmark::State& state) {
    if (const auto& costs = costsFor(state))
        reportWallTime(state, (*costs).*Share * 1s);
}

void minimised(benchmark::State& state) {
    if (const auto& costs = costsFor(state))
        reportWallTime(state, costs->minimisedSeconds * 1s);
}

const Figure Memory("Memory at a table, against a bare window that only clears", 1.6,
                    ratio<&Costs::memoryRatio>);
const Figure Login("Processor time in a second of the still login", 30ms, share<&Costs::loginShare>);
const Figure Tables("Processor time in a second of the still table list", 30ms, share<&Costs::tablesShare>);
// Less than a single frame takes.
const Figure Minimised("Time in the frame loop during 5 s minimised", 100us, minimised);

}  // namespace
}  // namespace bench
