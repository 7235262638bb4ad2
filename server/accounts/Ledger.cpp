#include "server/accounts/Ledger.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/base/Log.hpp"

namespace korvani::server {
namespace {

/// The wait between two tries doubles up to the longest, so that a file that stays unusable (a full disk)
/// does not fill the log.
constexpr double FirstRetrySeconds = 0.25;
constexpr double LongestRetrySeconds = 2;

}  // namespace

Ledger::~Ledger() {
    if (!entries_.empty())
        engine::log::warning("database: the results of " + std::to_string(entries_.size()) +
                             " hands were neither stored nor shown");
}

void Ledger::close(double seconds) {
    using namespace std::chrono;
    retry_.cancel();
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    const auto patience = [&] { return duration_cast<milliseconds>(deadline - steady_clock::now()).count(); };
    while (!entries_.empty() && patience() > 0) {
        roster_.setPatience(static_cast<int>(patience()));
        if (!roster_.storeHand(entries_.front().outcomes))
            break;
        const std::function<void()> onStored = std::move(entries_.front().onStored);
        entries_.pop_front();
        if (onStored)
            onStored();
    }
    if (!entries_.empty())
        engine::log::warning("database: the results of " + std::to_string(entries_.size()) +
                             " hands could not be stored, and are not shown");
    entries_.clear();
}

void Ledger::record(std::vector<Roster::Outcome> outcomes, std::function<void()> onStored) {
    entries_.push_back({std::move(outcomes), std::move(onStored)});
    // Otherwise the retry is due, and this one keeps its place behind the others.
    if (entries_.size() == 1)
        storeWhatCan();
}

void Ledger::storeWhatCan() {
    while (!entries_.empty()) {
        if (!roster_.storeHand(entries_.front().outcomes)) {
            if (retrySeconds_ == 0)
                engine::log::warning("database: the results of hands wait until they can be stored");
            retrySeconds_ = std::clamp(2 * retrySeconds_, FirstRetrySeconds, LongestRetrySeconds);
            retry_ = timeline_.after(retrySeconds_, [this] { storeWhatCan(); });
            return;
        }
        const std::function<void()> onStored = std::move(entries_.front().onStored);
        entries_.pop_front();
        if (onStored)
            onStored();
    }
    if (std::exchange(retrySeconds_, 0) > 0)
        engine::log::info("database: every result is stored");
}

}  // namespace korvani::server
