#pragma once

#include <set>

#include "server/games/Hand.hpp"

namespace korvani::server {

/// As much of Phom as the client's table plays: everybody draws one card and discards one, for no chips.
/// That table shows no turns, so all move at once.
class PhomHand final : public Hand {
public:
    explicit PhomHand(Table& table) : Hand(table) {}

private:
    void open() override;
    void onRequest(Entrant& entrant, const Request& request) override;
    void onDesertion(Entrant&) override { finishOnceAllDiscarded(); }
    void onAbsence(Entrant& absentee) override;
    void onResume(const Entrant& entrant) override;
    engine::ValueMap turnState(const Entrant*) const override { return {}; }

    bool mustDiscard(const Entrant& entrant) const;
    /// Draws and discards for him, as the computer players do.
    void playFor(Entrant& absentee);
    void draw(Entrant& entrant);
    void askForDiscard(const Entrant& entrant);
    void discard(Entrant& entrant, Card card);
    void finishOnceAllDiscarded();
    void end();

    /// Tells the whole table of the move; its maker alone also hears the secrets and what he now holds.
    void tellMove(const Entrant& entrant, unsigned char event, const engine::ValueMap& members,
                  const engine::ValueMap& secrets) const;
    /// A move is told in the shape of a reply.
    Frame moveFrame(const Entrant& entrant, unsigned char event, engine::ValueMap members) const;

    bool isOpen_ = false;
    std::set<int> drawn_;
};

}  // namespace korvani::server
