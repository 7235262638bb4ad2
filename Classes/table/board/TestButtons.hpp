#pragma once

#include "engine/layout/Members.hpp"

namespace korvani {

/// Shows ten buttons on the Tien len and Sam loc boards that raise the events of a hand with no server.
constexpr bool TestThirteenBtn = false;

/// Claims those buttons for the board that is being read.
namespace TestButtons {

void assign(engine::Members& members);
void resolve(engine::Selectors& selectors);

}  // namespace TestButtons
}  // namespace korvani
