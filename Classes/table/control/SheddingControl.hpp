#pragma once

#include "Classes/table/control/TurnControl.hpp"

namespace korvani {

/// Fire and Pass, in a game where each play must beat the last.
class SheddingControl : public TurnControl {
protected:
    void invisibleGamePlayControls() override;
    void onSelectionChanged() override;

    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onEnter() override;

private:
    /// Fire starts disabled.
    void updateInGameBtn(bool fire, bool pass);
    bool isMyTurn() const;
    void onFireState(bool fire, bool pass);
    void onChangeTurn(int seat, bool newRound);
    void onMove(int seat);

    engine::ControlButton* btnPassTurn_ = nullptr;
};

}  // namespace korvani
