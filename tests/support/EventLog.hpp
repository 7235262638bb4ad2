#pragma once

#include <string>
#include <vector>

#include "engine/base/Subscription.hpp"

namespace korvani::test {

/// Writes down every application event that the connection and the protocol raise, with a player as the
/// user name, a table as its id and an enumerator as its number: "OnWin(2,1) LeftTable(an)".
class EventLog {
public:
    EventLog();
    EventLog(const EventLog&) = delete;

    /// The events since the last call.
    std::string take() { return std::exchange(text_, {}); }

private:
    template <class... Events>
    void record(const Events&... events);

    std::string text_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvani::test
