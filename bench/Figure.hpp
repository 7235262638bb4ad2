#pragma once

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// A limit from below.
struct AtLeast {
    double count;
};

/// A benchmark with the processor time that one iteration of it may take. Defining one is all it takes:
///
///     const Figure Deal("Dealing a hand", 50us, deal);
struct Figure {
    Figure(const std::string& name, std::chrono::duration<double> limit, void (*measure)(benchmark::State&));
    /// One that compares two costs of its own, and ends with `reportRatio`.
    Figure(const std::string& name, double greatestRatio, void (*measure)(benchmark::State&));
    /// One that counts something, with `reportCount`, of which there must be at least that many.
    Figure(const std::string& name, AtLeast least, void (*measure)(benchmark::State&));
};

void reportRatio(benchmark::State& state, double ratio);
/// For a figure that counts something, whose limit is given like a ratio.
void reportCount(benchmark::State& state, std::size_t count);
/// The same for an amount that need not be whole.
void reportAmount(benchmark::State& state, double amount);
/// For a figure that waits, in place of the processor time.
void reportWallTime(benchmark::State& state, std::chrono::duration<double> time);

}  // namespace bench
