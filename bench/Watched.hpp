#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace bench {

/// How many frames a second a screen draws while it is watched, which its paced animations settle. A figure
/// measured at another pace is no measure of that screen: it was stuck, or doing something else.
struct Pace {
    double least;
    double most;
};

/// What can be read of the game's and the X server's processes at one moment.
struct Reading {
    std::chrono::steady_clock::time_point time = std::chrono::steady_clock::now();
    /// Of all threads together.
    std::optional<double> gameSeconds;
    std::optional<double> displaySeconds;
    std::optional<std::uint64_t> frames;
};

/// Of a core, while a screen is watched: the program's own and the X server's work for it, and how many
/// frames the program drew meanwhile. `fault` says why the figures are no measure of that screen.
struct Watched {
    double game = 0;
    double display = 0;
    double framesPerSecond = 0;
    std::chrono::steady_clock::time_point from;
    std::chrono::steady_clock::time_point to;
    std::string fault;
};

/// What was watched between the two readings, at fault when the screen did not draw at its pace.
Watched between(const Reading& before, const Reading& after, Pace pace);

}  // namespace bench
