#pragma once

#include <algorithm>
#include <limits>

namespace korvani::server {

/// Lets `burst` events pass at once, and then `perSecond` of them.
class RateLimit {
public:
    constexpr RateLimit(double perSecond, double burst)
        : perSecond_(perSecond), burst_(burst), left_(burst) {}

    /// Counts the event when it may pass. `now` is in seconds, and never goes back.
    bool allows(double now) {
        left_ = std::min(burst_, left_ + (now - last_) * perSecond_);
        last_ = now;
        if (left_ < 1)
            return false;
        left_ -= 1;
        return true;
    }

private:
    double perSecond_;
    double burst_;
    double left_;

    /// Before the first event, the whole burst is left whatever the time.
    double last_ = -std::numeric_limits<double>::infinity();
};

}  // namespace korvani::server
