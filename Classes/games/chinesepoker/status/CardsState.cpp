/*
 * Plays the badge timeline for a state, picking its name by position, so the table must keep the
 * enumerators' order.
 */
#include "Classes/games/chinesepoker/status/CardsState.hpp"

#include "Classes/model/types/EnumTable.hpp"
#include "engine/layout/Timelines.hpp"

namespace korvani::chinesepoker {

void CardsState::setState(State state) {
    constexpr std::array Names{"nothing", "arrange", "done"};
    engine::Timelines::play(this, rowOf<const char*>(Names, state, ""));
}

}  // namespace korvani::chinesepoker
