#pragma once

#include "Classes/table/board/SheddingBoard.hpp"

namespace korvani::samloc {

/// The board of Sam loc. It announces a blocked Sam, and clears the last play soon after the hand.
class Board final : public SheddingBoard {
public:
    Board();

    /// From now on the table's layout classes are those of Sam loc.
    static Board* create();

    GameType getType() const override { return GameType::SamLoc; }

private:
    DialogBase* openSettings(TableInfo* table) const override;
    void onAssignMember(engine::Members& members) override;
    void onEnter() override;

    engine::Sprite* chanSamSprite_ = nullptr;
};

}  // namespace korvani::samloc
