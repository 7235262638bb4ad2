#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include <malloc.h>

#include "Classes/app/AppDelegate.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/storage/Store.hpp"
#include "platform/CommandLine.hpp"
#include "platform/desktop/services/StandIns.hpp"

namespace {

/// Left to itself the allocator raises this limit, and then keeps the memory of every picture it has held.
void giveLargeBlocksBack() {
    constexpr int LargeBlockBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

bool play(platform::Settings settings) {
    giveLargeBlocksBack();
    engine::log::setLevel(settings.logLevel);
    engine::random::seed(std::random_device()());
    engine::store::open(settings.profileFolder + "/store");
    platform::settings() = std::move(settings);
    platform::desktop::installStandIns();

    engine::audio::open();
    korvani::AppDelegate application;
    const bool launched = engine::runFrameLoop(application);
    engine::audio::close();
    return launched;
}

}  // namespace

/// Read by the leak checker, where there is one. Under X11, SDL's use of D-Bus loses one block.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}

int main(int argc, char** argv) {
    try {
        auto settings = platform::settingsFromCommandLine(argc, argv);
        return !settings || play(std::move(*settings)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "korvani: %s\n", problem.what());
        return EXIT_FAILURE;
    }
}
