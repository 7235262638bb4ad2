#pragma once

#include <string>
#include <variant>

/// Stopwatches on the engine's clock, known by a name or a number.
namespace korvani::TimeUtils {

using Key = std::variant<int, std::string>;

/// Runs from the last request for the table lists.
constexpr int TableDataStopwatch = 10000;
/// Runs from the moment that the server named the wait for the next daily gift.
constexpr const char* GiftStopwatch = "GiftTime";

/// Starts the stopwatch, or starts it again.
void takeBegin(const Key& key);

/// Whether the stopwatch has been started, or read, before.
bool hasBegun(const Key& key);

/// The time since the start. Reading a stopwatch that was never started starts it and gives 0.
long long getDeltaMicroseconds(const Key& key, bool reset);
/// The whole seconds since the start, cut toward zero, read without starting the stopwatch again.
long long getDeltaSeconds(const Key& key);

}  // namespace korvani::TimeUtils
