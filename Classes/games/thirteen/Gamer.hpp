/*
 * Combines the turn-taking seat with the four-seat arrangement, adding nothing further.
 */
#pragma once

#include "Classes/table/seats/FourSeats.hpp"
#include "Classes/table/seats/TurnGamer.hpp"

namespace korvani::thirteen {

class Gamer : public TurnGamer, public FourSeats<Gamer> {};

}  // namespace korvani::thirteen
