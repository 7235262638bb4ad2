#pragma once

#include "Classes/table/board/BoardFour.hpp"

namespace korvani {
class GamerInfo;
}

namespace korvani::phom {

/// The board of Phom, as far as it goes: it deals and draws. The middle of the table is the draw pile.
class Board final : public BoardFour {
public:
    /// From now on the table's layout classes are those of Phom.
    static Board* create();

    GameType getType() const override { return GameType::Phom; }

private:
    void dealCards() override;
    DialogBase* openSettings(TableInfo* table) const override;
    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onLoaded() override;
    void onEnter() override;

    void onPlayerGetCard(const GamerInfo* player);

    engine::ControlButton* btnPlayCard_ = nullptr;
    /// The top of the pile.
    CardSprite* cardSprite_ = nullptr;
};

}  // namespace korvani::phom
