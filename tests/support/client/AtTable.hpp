#pragma once

#include "Classes/model/types/WinnerRank.hpp"
#include "tests/support/CardNotation.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"
#include "tests/support/client/TableSight.hpp"

namespace korvani::test {

/// The table screen against a scripted server. Cards are written as in "3s Tc 2h".
class AtTable : public Client {
public:
    /// The seats of the usual table, as they lie on screen.
    enum Seat { Me = 1, Left, Top, Right };

    AtTable() { launchEmpty(); }

    /// Joins the table, and returns with the host's settings dialog closed and no request or sound pending.
    void sit(const Table& table = {});
    /// Comes back to a hand in which everybody is still playing; returns once the table has rebuilt itself.
    void reconnect(Table table, engine::ValueMap hand);

    /// Returns once the cards are in the hand, and can be touched.
    void deal(const std::string& cards);

    // Notices of Tien len and Sam loc.
    void newRound(int seat, const std::string& firstCard = "");
    void giveTurn(int seat);
    void pass(int seat);
    /// Returns once the cards have landed. `left` is what the local player is left with.
    void play(int seat, const std::string& cards, const std::string& left = "");
    void rank(int seat, WinnerRank rank);

    /// Taps each of them in the own hand.
    void select(const std::string& cards);

    /// Which of the control bar's captions are on show.
    static std::vector<std::string> buttons();
    static bool canFire();
    /// The seconds until the turn bar runs out, found by waiting for that.
    float timeTurnBar();

    static std::vector<int> ids(const std::string& cards);

    ScriptedServer server;
};

}  // namespace korvani::test
