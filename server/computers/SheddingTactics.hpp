#pragma once

#include "Classes/rules/Logic.hpp"

/// How the computer players play. They see no card but their own.
namespace korvani::server::tactics {

/// A turn of Tien len or Sam loc.
struct Situation {
    Group hand;

    /// Empty when the player leads.
    Group board;

    /// Must be in the play, when it is valid.
    Card requiredCard;

    /// The fewest cards that an opponent holds.
    int shortestHand = 0;
    bool isSamDeclared = false;
};

/// Empty for a pass.
Group choosePlay(const Logic& rules, const Situation& situation);

/// Whether all of the hand's plays but one are hard to beat.
bool daresSam(const Logic& rules, const Group& hand);

}  // namespace korvani::server::tactics
