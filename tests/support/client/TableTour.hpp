#pragma once

#include "tests/support/client/TableSight.hpp"
#include "tests/support/client/Tour.hpp"

namespace korvani::test {

/// A tour that stays at a table, and plays there by touches.
class TableTour : public Tour {
public:
    using Tour::Tour;

    /// Whether the node at `path` comes on screen within that time.
    [[nodiscard]] bool comesToShow(std::string_view path, float seconds = 20);

    /// Waits for the Ready button, and presses it.
    void getReady();
    /// Loses the connection, signs in again after that many seconds and returns as the table opens.
    void dropOutAndReturn(float absence = 0);
    /// The same at once, but returns when the table has rebuilt itself.
    void reconnect();

    // Tien len and Sam loc.

    /// Raises the cards that a computer player would choose, and lowers the others. False if it would pass.
    bool selectPlay();
    /// Checks the hand against the server's, and then plays or passes.
    void takeTurn();
    /// Takes every turn until the result is on screen, and checks that against the server.
    void playToTheEnd();

    void expectHandAsOnServer();
    void expectChipsAsOnServer();
};

}  // namespace korvani::test
