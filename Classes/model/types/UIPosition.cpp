/*
 * Picks one of two lists that last as long as the program, so the reference returned stays valid.
 */
#include "Classes/model/types/UIPosition.hpp"

namespace korvani {

const std::vector<UIPosition>& UIPositionHelper::getUIPosition(GameType type) {
    using enum UIPosition;
    static const std::vector<UIPosition> FourSeats = {Bot, Left, Top, Right};
    static const std::vector<UIPosition> NoSeats;
    // `XiTo` comes after `Phom` and gets none.
    return type >= GameType::Thirteen && type <= GameType::Phom ? FourSeats : NoSeats;
}

}  // namespace korvani
