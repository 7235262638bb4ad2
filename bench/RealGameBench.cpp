#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "bench/Figure.hpp"
#include "bench/OwnTurn.hpp"
#include "bench/ServerTap.hpp"
#include "bench/Watched.hpp"
#include "engine/base/Text.hpp"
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
/// The stars twinkle at random places after random pauses, so how many shine at once varies by a third from
/// one second to the next, and by a sixth over 5 s. Over 15 s the two sizes see a like share of them.
constexpr auto TimeHomeWatched = 15s;

/// At most one frame in the time watched.
constexpr Pace Still{0, 0.2};
/// A minimised window draws nothing at all.
constexpr Pace Hidden{0, 0};
/// The stars twinkle at 15 steps a second, and each comes and goes between the steps.
constexpr Pace Twinkling{12, 25};
/// The hand that points at Ready moves at 10 steps a second for 0.5 s of each 0.7, and the clock of the
/// table counts the seconds: 8.1 frames a second.
constexpr Pace Pointing{6.5, 10};
/// The own turn bar steps 10 times a second, and nothing else moves.
constexpr Pace Ticking{8, 12};

std::ifstream factsOf(const Process& process, const char* file) {
    return std::ifstream("/proc/" + std::to_string(process.id()) + '/' + file);
}

std::optional<double> residentPages(const Process& process) {
    double pages = 0;
    if (!(factsOf(process, "statm") >> pages >> pages) || pages <= 0)
        return std::nullopt;
    return pages;
}

/// The graphics libraries that the process has loaded, which tell which way it went to the display.
std::set<std::string> graphicsLibraries(const Process& process) {
    std::set<std::string> found;
    std::ifstream maps = factsOf(process, "maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t name = line.rfind('/');
        const std::string file = name == std::string::npos ? "" : line.substr(name + 1);
        if (file.starts_with("libGLX") || file.starts_with("libEGL"))
            found.insert(file);
    }
    return found;
}

/// Of all threads together.
std::optional<double> processorSeconds(const Process& process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

Reading read(RealGame& game, const Process& display) {
    return {.gameSeconds = processorSeconds(game.process()),
            .displaySeconds = processorSeconds(display),
            .frames = game.framesDrawn()};
}

Watched watch(RealGame& game, const Process& display, Pace pace, std::chrono::seconds settle = TimeToSettle,
              std::chrono::seconds watched = TimeWatched) {
    std::this_thread::sleep_for(settle);
    const Reading before = read(game, display);
    std::this_thread::sleep_for(watched);
    return between(before, read(game, display), pace);
}

struct Costs {
    Watched minimised;
    std::optional<double> memoryRatio;
    std::string memoryFault;
    Watched login;
    Watched tables;
    Watched home;
    Watched waiting;
    Watched turn;
    Watched largeHome;
    Watched largeTurn;
};

/// The same screen in a large window. The window comes back after.
Watched largeOf(RealGame& game, const Process& display, Pace pace, std::chrono::seconds watched) {
    // Long enough for the labels to be rasterised again at their new size, on a busy machine too.
    constexpr auto TimeToRedraw = 4s;
    if (!game.resize(RealGame::LargeSize))
        return {.fault = "the window did not grow"};
    Watched large = watch(game, display, pace, TimeToRedraw, watched);
    if (!game.resize(RealGame::StartSize))
        return {.fault = "the window did not come back to its size"};
    return large;
}

/// The yardstick of the memory, and the way it went to the display.
struct BareWindow {
    std::optional<double> pages;
    std::set<std::string> libraries;
};

/// Measured before the game starts, and gone after: its frames would be the X server's work too.
BareWindow measureBareWindow() {
    // Its memory stands still from the first frames on.
    constexpr auto TimeDrawing = 1s;
    const auto [width, height] = RealGame::StartSize;
    Process window(
        {korvani::test::builtProgram("empty-window"), std::to_string(width), std::to_string(height)});
    if (!window.prints("shown"))
        return {};
    std::this_thread::sleep_for(TimeDrawing);
    return {residentPages(window), graphicsLibraries(window)};
}

/// The memory of the game's process against the bare window's, which must have gone to the display the same
/// way.
void compareMemory(Costs& costs, const Process& game, const BareWindow& bare) {
    const auto gamePages = residentPages(game);
    if (!gamePages || !bare.pages)
        costs.memoryFault = "a resident size could not be read";
    else if (graphicsLibraries(game) != bare.libraries)
        costs.memoryFault = "the bare window went to the display another way";
    else
        costs.memoryRatio = *gamePages / *bare.pages;
}

/// One walk of the real program gives all the figures. Nothing when it gets stuck.
std::optional<Costs> walk() {
    const korvani::test::Desktop desktop;
    const BareWindow yardstick = measureBareWindow();
    const ServerTap tap(desktop.serverUrl());
    RealGame game(tap.url());
    const auto watchNow = [&](Pace pace, std::chrono::seconds settle = TimeToSettle,
                              std::chrono::seconds watched = TimeWatched) {
        return watch(game, desktop.display(), pace, settle, watched);
    };
    Costs costs{};
    if (!game.reachLogin())
        return std::nullopt;
    costs.login = watchNow(Still);

    if (!game.signUp())
        return std::nullopt;
    // Its stars twinkle: only they are drawn.
    costs.home = watchNow(Twinkling, TimeForHomeToSettle, TimeHomeWatched);
    costs.largeHome = largeOf(game, desktop.display(), Twinkling, TimeHomeWatched);
    if (!game.minimise())
        return std::nullopt;
    costs.minimised = watchNow(Hidden);

    if (!game.restore() || !game.chooseGame())
        return std::nullopt;
    costs.tables = watchNow(Still);

    if (!game.joinTable())
        return std::nullopt;
    // A hand points at the Ready button, and the clock of the table counts down.
    costs.waiting = watchNow(Pointing);
    game.getReady();
    std::this_thread::sleep_for(TimeToSettle + TimeWatched);
    compareMemory(costs, game.process(), yardstick);
    // With the server's seed the computers have played by now, and the player's 30 s are running.
    costs.turn = watchNow(Ticking, 0s);
    costs.largeTurn = largeOf(game, desktop.display(), Ticking, TimeWatched);
    for (Watched* turn : {&costs.turn, &costs.largeTurn}) {
        if (turn->fault.empty())
            turn->fault = whyNoOwnTurn(tap.frames(), turn->from, turn->to);
    }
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

/// False, after saying why, when one of them is no measure of its screen.
bool stand(benchmark::State& state, std::initializer_list<const Watched*> watched) {
    for (const Watched* each : watched) {
        if (!each->fault.empty()) {
            state.SkipWithError(each->fault.c_str());
            return false;
        }
    }
    return true;
}

void memory(benchmark::State& state) {
    const auto& costs = costsFor(state);
    if (costs && costs->memoryRatio)
        reportRatio(state, *costs->memoryRatio);
    else if (costs)
        state.SkipWithError(costs->memoryFault.c_str());
}

template <Watched Costs::*Screen, double Watched::*Whose>
void shareOf(benchmark::State& state) {
    const auto& costs = costsFor(state);
    if (costs && stand(state, {&((*costs).*Screen)}))
        reportWallTime(state, (*costs).*Screen.*Whose * 1s);
}

template <Watched Costs::*Large, Watched Costs::*Usual>
void largeAgainstUsual(benchmark::State& state) {
    const auto& costs = costsFor(state);
    if (costs && stand(state, {&((*costs).*Large), &((*costs).*Usual)}))
        reportRatio(state, ((*costs).*Large).game / ((*costs).*Usual).game);
}

const Figure Memory("Memory at a table, against a bare window drawing a picture", 1.6, memory);
const Figure Login("Processor time in a second of the still login", 10ms,
                   shareOf<&Costs::login, &Watched::game>);
const Figure Tables("Processor time in a second of the still table list", 30ms,
                    shareOf<&Costs::tables, &Watched::game>);
// What moves on screen costs in proportion to its pixels, and the X server copies only those.
const Figure Home("Processor time in a second of the home screen", 100ms,
                  shareOf<&Costs::home, &Watched::game>);
const Figure Waiting("Processor time in a second of a table waiting for a hand", 50ms,
                     shareOf<&Costs::waiting, &Watched::game>);
const Figure Turn("Processor time in a second of the own turn, its timer running", 80ms,
                  shareOf<&Costs::turn, &Watched::game>);
const Figure LoginDisplay("X server's time in a second of the still login", 50ms,
                          shareOf<&Costs::login, &Watched::display>);
const Figure HomeDisplay("X server's time in a second of the home screen", 50ms,
                         shareOf<&Costs::home, &Watched::display>);
const Figure WaitingDisplay("X server's time in a second of a table waiting for a hand", 50ms,
                            shareOf<&Costs::waiting, &Watched::display>);
const Figure TurnDisplay("X server's time in a second of the own turn", 50ms,
                         shareOf<&Costs::turn, &Watched::display>);
const Figure LargeHome("The home screen at 2400x1080, against 1280x720", 1.5,
                       largeAgainstUsual<&Costs::largeHome, &Costs::home>);
const Figure LargeTurn("The own turn at 2400x1080, against 1280x720", 1.5,
                       largeAgainstUsual<&Costs::largeTurn, &Costs::turn>);
// For all the program's threads, the sound device's among them: it stays open to play what the server brings.
const Figure Minimised("Processor time in a second minimised", 3ms,
                       shareOf<&Costs::minimised, &Watched::game>);

}  // namespace
}  // namespace bench
