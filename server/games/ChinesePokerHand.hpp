#pragma once

#include <array>
#include <map>
#include <set>

#include "Classes/rules/ChinesePokerLogic.hpp"
#include "server/games/Hand.hpp"

namespace korvani::server {

/// Mau binh: everybody arranges at once, then each arrangement is compared with every other.
class ChinesePokerHand final : public Hand {
public:
    explicit ChinesePokerHand(Table& table);

private:
    /// The chi of the rounds that the client shows: the three rows, the aces and the total.
    using Points = std::array<int, 5>;

    void open() override;
    void onRequest(Entrant& entrant, const Request& request) override;
    void onDesertion(Entrant& deserter) override;
    void onAbsence(Entrant& absentee) override;
    engine::ValueMap publicState(const Entrant& entrant) const override;
    engine::ValueMap turnState(const Entrant* viewer) const override;
    engine::ValueMap result(const Entrant& entrant) const override;

    /// False, and nothing changes, unless `cards` are the entrant's own thirteen.
    bool rearrange(Entrant& entrant, const Cards& cards);
    void setDone(Entrant& entrant, bool done);
    void compareOnceAllDone();
    void compare();
    void score(Entrant& entrant, const std::vector<Entrant*>& players);
    void pay(const std::vector<Entrant*>& players);

    Logic::ChinesePoker rules_;
    bool isOpen_ = false;
    std::set<int> arranged_;
    std::set<int> done_;
    std::map<int, Points> points_;
};

}  // namespace korvani::server
