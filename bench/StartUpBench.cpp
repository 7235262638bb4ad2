#include <optional>

#include "bench/Figure.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/desktop/Process.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What the splash logs as it opens the login.
constexpr const char* HandOverLine = "splash: loading is done";

/// On a fresh profile and with no display. Nothing when the game never got as far as the login.
std::optional<Clock::duration> timeOneStart() {
    const korvani::test::ScratchFolder folder;
    const std::string settings = folder.write("settings.toml", "[client]\nlog_level = \"debug\"\n");
    const auto start = Clock::now();
    korvani::test::Process game({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                 korvani::test::builtProgram("korvani"), "--settings", settings, "--profile",
                                 folder.path("profile")});
    return game.prints(HandOverLine) ? std::optional(Clock::now() - start) : std::nullopt;
}

void startUp(benchmark::State& state) {
    // Timed once, however many iterations the library wants of something that costs it so little.
    static const auto taken = timeOneStart();
    if (!taken)
        return state.SkipWithError("the login never opened");
    for (auto _ : state)
        benchmark::DoNotOptimize(taken);
    reportWallTime(state, *taken);
}

const Figure StartUp("From the start of the process to the login", 2300ms, startUp);

}  // namespace
}  // namespace bench
