#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine/base/Subscription.hpp"

namespace korvani::server {

/// A pending step. Dropping or replacing it calls the step off.
using Timer = engine::Subscription;

/// The server's clock and the steps that wait on it. It moves only when `advance` is called, and it is
/// not the engine's clock, so that a client can live in the same process.
class Timeline {
public:
    explicit Timeline(double start) : now_(start) {}

    /// Seconds since 1970.
    double now() const { return now_; }

    /// The timeline must outlive the result.
    Timer after(double seconds, std::function<void()> step);

    /// Runs the steps that fall due, each at its own time.
    void advance(double seconds);

private:
    /// Steps that are due together run in the order asked for.
    using Moment = std::pair<double, std::uint64_t>;

    double now_;
    std::uint64_t stepCount_ = 0;
    std::map<Moment, std::function<void()>> steps_;
};

}  // namespace korvani::server
