#pragma once

#include <map>

#include "server/accounts/Player.hpp"
#include "server/base/Timeline.hpp"

namespace korvani::server {

/// What the computer players do at one table between its hands: come, get ready and host.
class Regulars {
public:
    explicit Regulars(Table& table) : table_(table) {}

    /// Seats that many at once, ready to play. Invitations that are still open lapse.
    void takeSeats(int count);

    /// The computer player comes after a moment, if there is still a seat.
    void acceptInvitation(Player& computer);

    /// Something at the table has changed: decides anew what to do next.
    void review();

private:
    Player* pickNewcomer() const;
    void admit(Player* computer);
    void fillPurse(Player& computer);
    bool wantsCompany() const;

    /// Somebody who is not ready, while another person is.
    Player* findDawdler() const;

    Table& table_;
    Timer next_;
    std::map<const Player*, Timer> invited_;
};

}  // namespace korvani::server
