/*
 * Keeps the pending steps sorted by due time and then by order of request, and runs them as the
 * clock is moved on.
 */
#include "server/base/Timeline.hpp"

namespace korvani::server {

Timer Timeline::after(double seconds, std::function<void()> step) {
    const Moment moment{now_ + seconds, stepCount_++};
    steps_.emplace(moment, std::move(step));
    return Timer([this, moment] { steps_.erase(moment); });
}

void Timeline::advance(double seconds) {
    const double end = now_ + seconds;
    while (!steps_.empty() && steps_.begin()->first.first <= end) {
        // Taken out of the map before it runs, so a step may add or cancel others without
        // upsetting the loop. One that it adds runs in this same call if it falls due by `end`.
        const auto due = steps_.extract(steps_.begin());
        now_ = due.key().first;
        due.mapped()();
    }
    now_ = end;
}

}  // namespace korvani::server
