#pragma once

#include <string>

namespace korvani::server {

constexpr int FewestPlayers = 2;

/// Seats are numbered from 1 to this.
constexpr int SeatCount = 4;

/// The only time that the Mau binh table offers.
constexpr int ArrangingSeconds = 60;

/// What a host can change.
struct TableSettings {
    long long bet = 100;
    int turnSeconds = 30;
    int maxPlayers = SeatCount;
    std::string password;

    /// Mau binh's ace round.
    bool countsAces = false;
};

/// How a table stands while no person sits at it.
struct TablePlan {
    TableSettings settings;
    int computers = 0;

    /// More computer players come to keep a person company, unless the table is locked.
    bool attractsComputers = true;

    /// The computer players go on playing with nobody to watch.
    bool playsAlone = false;
};

}  // namespace korvani::server
