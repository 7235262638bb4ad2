#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "server/accounts/Roster.hpp"
#include "server/base/Timeline.hpp"

namespace korvani::server {

/// The results of the hands on their way to the disk, each in one transaction and in the order they came.
/// While another program holds the file (a backup, a shell), they wait here and are tried again, and
/// nothing else waits for them: the game goes on at every other table. Until a result is stored, its
/// players are shown their chips and experience without it.
class Ledger {
public:
    Ledger(Roster& roster, Timeline& timeline) : roster_(roster), timeline_(timeline) {}
    Ledger(const Ledger&) = delete;

    /// Whatever still waits then is lost: it has not been shown either.
    ~Ledger();

    /// `onStored` runs once the result is on disk, which is when it may be shown to anybody.
    void record(std::vector<Roster::Outcome> outcomes, std::function<void()> onStored);

    /// A change that must not overtake the results before it, such as a gift whose answer tells the
    /// player's balance: `write` returns false when the file did not take it, and is tried again.
    void record(std::function<bool()> write, std::function<void()> onStored);

    /// Gives what waits one last try, which may wait `seconds` of real time in all for the file. What is not
    /// stored then is given up, so that no result reaches the disk that nobody is shown.
    void close(double seconds);

    /// The results that are not on disk yet.
    std::size_t waiting() const { return entries_.size(); }

private:
    struct Entry {
        std::vector<Roster::Outcome> outcomes;
        std::function<bool()> write;
        std::function<void()> onStored;
    };

    void add(Entry entry);
    bool tryToStore(const Entry& entry);

    /// Takes the first entry, which is stored, and runs what waited for it.
    void finishFirst();

    void storeWhatCan();

    Roster& roster_;
    Timeline& timeline_;
    std::deque<Entry> entries_;
    Timer retry_;

    /// 0 while nothing has failed.
    double retrySeconds_ = 0;
};

}  // namespace korvani::server
