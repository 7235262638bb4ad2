/*
 * Starts the practice server and drives it until SIGINT or SIGTERM. Settings are gathered in
 * layers, from the command line, the shipped files and the user's own, into a Config. A single
 * loop then alternates between the sockets and the house's clock. Failures thrown anywhere in this
 * reach main, which prints them and exits with 1.
 */
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/base/Log.hpp"
#include "platform/SettingsFile.hpp"
#include "server/Server.hpp"

namespace {

using korvani::server::Config;
using korvani::server::Server;
using korvani::server::Sockets;

/// The longest that a timer can be late.
constexpr double TickSeconds = 0.02;

// The handler does nothing but set this flag, as little else is allowed inside one; the loop in
// serve reads it.
volatile std::sig_atomic_t stopRequested = 0;

// The system clock dates the start, while the steady one measures elapsed time, which a change of
// the wall clock must not disturb.
template <class Clock>
double secondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// Also loads the frame codec. Nothing after --help.
std::optional<Config> configure(int argc, char** argv) {
    Config config{.seed = std::random_device()()};
    std::string configFile;
    std::string settingsFile;
    bool allowsRemote = false;

    CLI::App app("The practice server of QUELNY.", "korvani-server");
    app.add_option("--port", config.port, "0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--address", config.address, "Where to listen")->capture_default_str();
    app.add_flag("--allow-remote", allowsRemote, "Allow an address that other machines can reach");
    app.add_option("--database", config.database, "Keeps the accounts; without it they are lost at the end");
    app.add_option("--config", configFile, "A TOML file that overrides server.toml");
    app.add_option("--settings", settingsFile, "The client's settings file, if it changes the frame codec");
    app.add_option("--seed", config.seed, "Makes the deals repeatable");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Only requests such as --help land here. A wrong option is another exception and goes on
        // to main.
        app.exit(request);
        return std::nullopt;
    }

    if (!Sockets::isLoopback(config.address)) {
        if (!allowsRemote)
            throw std::runtime_error(config.address + " is no loopback address, so it needs --allow-remote");
        engine::log::warning(
            "sign-ins are not verified with their services: an account is guarded by its token alone");
    }

    // The shipped settings go in first, since the client's file is read on top of them. The same
    // order holds for the configuration below: --config is read last and so wins.
    platform::useShippedSettings();
    if (!settingsFile.empty())
        platform::readSettingsFile(settingsFile, platform::settings());
    config.startTime = secondsOn<std::chrono::system_clock>();
    config.connections = Sockets::raiseFileLimit();
    config.readShipped();
    if (!configFile.empty())
        config.read(configFile);
    return config;
}

void serve(const Config& config) {
    // Installed before the server is built, so a signal during the start is remembered and the
    // loop ends before its first poll.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    Server server(config);
    std::cout << "listening on " << server.url() << std::endl;

    double before = secondsOn<std::chrono::steady_clock>();
    while (!stopRequested) {
        server.sockets().poll(TickSeconds);
        const double now = secondsOn<std::chrono::steady_clock>();
        // The house moves on by the time really spent, not by TickSeconds: a poll that returns
        // after 5 ms advances it by about 0.005 seconds.
        server.house().advance(now - before);
        before = now;
    }
    server.stop();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto config = configure(argc, argv))
            serve(*config);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "korvani-server: " << failure.what() << '\n';
        return 1;
    }
}
