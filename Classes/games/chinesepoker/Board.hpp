#pragma once

#include "Classes/table/board/BoardFour.hpp"

namespace korvani::chinesepoker {

/// The board of Mau binh. It has no turns and no play area, and steps through the comparison of the hands.
class Board : public BoardFour {
public:
    /// Also makes the layouts build the widgets of this game from now on.
    static Board* create();

    GameType getType() const override { return GameType::ChinesePoker; }

private:
    class Impl;
};

}  // namespace korvani::chinesepoker
