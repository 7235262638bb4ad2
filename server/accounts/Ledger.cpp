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

/// Adds the outcomes to what their players have on the way to the disk (`sign` 1), or takes them off once
/// stored (-1). Computers have no account.
void countAsUnstored(const std::vector<Roster::Outcome>& outcomes, int sign) {
    for (const Roster::Outcome& outcome : outcomes) {
        if (!outcome.player->isComputer()) {
            outcome.player->unstoredChips += sign * outcome.chips;
            outcome.player->unstoredExperience += sign * outcome.experience;
        }
    }
}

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
        if (!tryToStore(entries_.front()))
            break;
        finishFirst();
    }
    if (!entries_.empty())
        engine::log::warning("database: the results of " + std::to_string(entries_.size()) +
                             " hands could not be stored, and are not shown");
    entries_.clear();
}

void Ledger::record(std::vector<Roster::Outcome> outcomes, std::function<void()> onStored) {
    countAsUnstored(outcomes, +1);
    add({.outcomes = std::move(outcomes), .onStored = std::move(onStored)});
}

void Ledger::record(std::function<bool()> write, std::function<void()> onStored) {
    add({.write = std::move(write), .onStored = std::move(onStored)});
}

void Ledger::add(Entry entry) {
    entries_.push_back(std::move(entry));
    // Otherwise the retry is due, and this one keeps its place behind the others.
    if (entries_.size() == 1)
        storeWhatCan();
}

bool Ledger::tryToStore(const Entry& entry) {
    return entry.write ? entry.write() : roster_.storeHand(entry.outcomes);
}

void Ledger::finishFirst() {
    const Entry stored = std::move(entries_.front());
    entries_.pop_front();
    countAsUnstored(stored.outcomes, -1);
    if (stored.onStored)
        stored.onStored();
}

void Ledger::storeWhatCan() {
    while (!entries_.empty()) {
        if (!tryToStore(entries_.front())) {
            if (retrySeconds_ == 0)
                engine::log::warning("database: the results of hands wait until they can be stored");
            retrySeconds_ = std::clamp(2 * retrySeconds_, FirstRetrySeconds, LongestRetrySeconds);
            retry_ = timeline_.after(retrySeconds_, [this] { storeWhatCan(); });
            return;
        }
        finishFirst();
    }
    if (std::exchange(retrySeconds_, 0) > 0)
        engine::log::info("database: every result is stored");
}

}  // namespace korvani::server
