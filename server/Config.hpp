#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Limits.hpp"

namespace korvani::server {

/// How one server runs.
struct Config {
    /// Takes over the settings that a TOML file names. Throws with the file, the key and what was expected.
    void read(const std::string& path);

    /// Reads server.toml, which names them all.
    void readShipped();

    std::string address = "127.0.0.1";
    int port = 1234;

    /// The path of the accounts' file. Without one they last as long as the server.
    std::string database;
    std::uint32_t seed = 1;

    /// What the clock shows at the start, in seconds since 1970.
    double startTime = 0;

    // server.toml explains these.
    long long minimumVersion = 0;
    long long startingChips = 0;
    long long dailyGift = 0;
    long long dailyGiftSeconds = 0;
    long long videoReward = 0;
    long long videoSeconds = 0;
    long long videosADay = 0;
    long long throwCost = 0;
    long long invitationSeconds = 0;
    std::string tablePassword;
    long long connectionsPerAddress = 0;
    bool exemptsLoopback = true;
    long long registrationsPerAddress = 0;
    long long registrationSeconds = 0;
    long long signInSeconds = 0;
    long long nameSeconds = 0;
    long long messageSeconds = 0;

    /// Not in the file: `main` sizes it from the limit on open files.
    std::size_t connections = engine::limits::Connections;

    /// By the code in lower case.
    std::map<std::string, long long> giftCodes;
};

}  // namespace korvani::server
