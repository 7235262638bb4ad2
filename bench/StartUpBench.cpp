#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

#include "bench/Figure.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What the splash logs as it opens the login.
constexpr const char* HandOverLine = "splash: loading is done";
constexpr unsigned PatienceSeconds = 30;

/// Turns this process into the game, on a fresh profile and with no display, logging to `logFile`.
[[noreturn]] void becomeTheGame(const support::ScratchFolder& folder, int logFile) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("korvani");
    const std::string settings = folder.write("settings.toml", "[client]\nlog_level = \"debug\"\n");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dup2(logFile, STDERR_FILENO);
    alarm(PatienceSeconds);
    execl(program.c_str(), "korvani", "--settings", settings.c_str(), "--profile",
          folder.path("profile").c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

bool readUntilHandOver(std::FILE* log) {
    for (char line[256]; std::fgets(line, sizeof line, log);) {
        if (std::strstr(line, HandOverLine))
            return true;
    }
    return false;
}

/// Nothing when the game never got as far as the login.
std::optional<Clock::duration> timeOneStart() {
    const support::ScratchFolder folder;
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    const auto start = Clock::now();
    const pid_t game = fork();
    if (game == 0)
        becomeTheGame(folder, ends[1]);
    close(ends[1]);

    std::FILE* log = fdopen(ends[0], "r");
    const auto taken = readUntilHandOver(log) ? std::optional(Clock::now() - start) : std::nullopt;
    if (game > 0) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    std::fclose(log);
    return taken;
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
