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
/// The home screen's games slide in one after another.
constexpr auto TimeForHomeToSettle = 10s;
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

/// Of a core, while a screen is watched: the program's own and the X server's work for it.
struct Shares {
    double game;
    double display;
};

struct Costs {
    double minimisedSeconds;
    double memoryRatio;
    Shares login;
    Shares tables;
    Shares home;
    Shares waiting;
    Shares turn;
    double largeHomeRatio;
    double largeTurnRatio;
};

Shares sharesWhileWatched(const Process& game, const Process& display,
                          std::chrono::seconds settle = TimeToSettle) {
    std::this_thread::sleep_for(settle);
    const double gameBefore = processorSeconds(game);
    const double displayBefore = processorSeconds(display);
    std::this_thread::sleep_for(TimeWatched);
    return {(processorSeconds(game) - gameBefore) / TimeWatched.count(),
            (processorSeconds(display) - displayBefore) / TimeWatched.count()};
}

/// The cost of the same screen in a large window, against the usual one. The window comes back after.
std::optional<double> largeAgainstUsual(RealGame& game, const Process& display, double usual) {
    // Long enough for the labels to be rasterised again at their new size.
    constexpr auto TimeToRedraw = 2s;
    if (!game.resize(RealGame::LargeSize))
        return std::nullopt;
    const double large = sharesWhileWatched(game.process(), display, TimeToRedraw).game;
    if (!game.resize(RealGame::StartSize))
        return std::nullopt;
    return large / usual;
}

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
    const auto watch = [&game, &desktop](std::chrono::seconds settle = TimeToSettle) {
        return sharesWhileWatched(game.process(), desktop.display(), settle);
    };
    Costs costs{};
    if (!emptyPages || !game.reachLogin())
        return std::nullopt;
    costs.login = watch();

    if (!game.signUp())
        return std::nullopt;
    // Its stars twinkle: only they are drawn.
    costs.home = watch(TimeForHomeToSettle);
    const auto largeHome = largeAgainstUsual(game, desktop.display(), costs.home.game);
    if (!largeHome || !game.minimise())
        return std::nullopt;
    costs.largeHomeRatio = *largeHome;
    costs.minimisedSeconds = growthWhileWatched(frameLoopSeconds, game.process());

    if (!game.restore() || !game.chooseGame())
        return std::nullopt;
    costs.tables = watch();

    if (!game.joinTable())
        return std::nullopt;
    // A hand points at the Ready button, and the clock of the table counts down.
    costs.waiting = watch();
    game.getReady();
    std::this_thread::sleep_for(TimeToSettle + TimeWatched);
    costs.memoryRatio = residentPages(game.process()) / *emptyPages;
    // With the server's seed the computers have played by now, and the player's 30 s are running.
    costs.turn = watch(0s);
    const auto largeTurn = largeAgainstUsual(game, desktop.display(), costs.turn.game);
    if (!largeTurn)
        return std::nullopt;
    costs.largeTurnRatio = *largeTurn;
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

template <Shares Costs::*Screen, double Shares::*Whose>
void shareOf(benchmark::State& state) {
    if (const auto& costs = costsFor(state))
        reportWallTime(state, (*costs).*Screen.*Whose * 1s);
}

void minimised(benchmark::State& state) {
    if (const auto& costs = costsFor(state))
        reportWallTime(state, costs->minimisedSeconds * 1s);
}

const Figure Memory("Memory at a table, against a bare window that only clears", 1.6,
                    ratio<&Costs::memoryRatio>);
const Figure Login("Processor time in a second of the still login", 10ms,
                   shareOf<&Costs::login, &Shares::game>);
const Figure Tables("Processor time in a second of the still table list", 30ms,
                    shareOf<&Costs::tables, &Shares::game>);
// What moves on screen costs in proportion to its pixels, and the X server copies only those.
const Figure Home("Processor time in a second of the home screen", 100ms,
                  shareOf<&Costs::home, &Shares::game>);
const Figure Waiting("Processor time in a second of a table waiting for a hand", 50ms,
                     shareOf<&Costs::waiting, &Shares::game>);
const Figure Turn("Processor time in a second of the own turn, its timer running", 80ms,
                  shareOf<&Costs::turn, &Shares::game>);
const Figure LoginDisplay("X server's time in a second of the still login", 50ms,
                          shareOf<&Costs::login, &Shares::display>);
const Figure HomeDisplay("X server's time in a second of the home screen", 50ms,
                         shareOf<&Costs::home, &Shares::display>);
const Figure WaitingDisplay("X server's time in a second of a table waiting for a hand", 50ms,
                            shareOf<&Costs::waiting, &Shares::display>);
const Figure TurnDisplay("X server's time in a second of the own turn", 50ms,
                         shareOf<&Costs::turn, &Shares::display>);
const Figure LargeHome("The home screen at 2400x1080, against 1280x720", 1.5, ratio<&Costs::largeHomeRatio>);
const Figure LargeTurn("The own turn at 2400x1080, against 1280x720", 1.5, ratio<&Costs::largeTurnRatio>);
// Less than a single frame takes.
const Figure Minimised("Time in the frame loop during 5 s minimised", 100us, minimised);

}  // namespace
}  // namespace bench
