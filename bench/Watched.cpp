/*
 * Turns two readings of processor time and frames drawn into rates per second of the time between
 * them, and faults the result when a value is missing or the pace is off.
 */
#include "bench/Watched.hpp"

#include "engine/base/Text.hpp"

namespace bench {
namespace {

std::string checkPace(double framesPerSecond, Pace pace) {
    if (framesPerSecond >= pace.least && framesPerSecond <= pace.most)
        return "";
    return engine::format("it drew %.1f frames a second, not %.1f to %.1f", framesPerSecond, pace.least,
                          pace.most);
}

}  // namespace

Watched between(const Reading& before, const Reading& after, Pace pace) {
    if (!before.gameSeconds || !before.displaySeconds || !after.gameSeconds || !after.displaySeconds)
        return {.fault = "the processor time could not be read"};
    if (!before.frames || !after.frames)
        return {.fault = "the frames drawn could not be read"};
    const double watched = std::chrono::duration<double>(after.time - before.time).count();
    // Processor seconds over elapsed seconds: 0.5 s used in 2 s is 0.25 of a core.
    Watched result{(*after.gameSeconds - *before.gameSeconds) / watched,
                   (*after.displaySeconds - *before.displaySeconds) / watched,
                   static_cast<double>(*after.frames - *before.frames) / watched, before.time, after.time};
    // The rates stay filled in even at fault.
    result.fault = checkPace(result.framesPerSecond, pace);
    return result;
}

}  // namespace bench
