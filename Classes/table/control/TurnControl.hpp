#pragma once

#include "Classes/table/control/GamerControl.hpp"

namespace korvani {

/// The control bar of a game in which the player selects cards and plays them with the Fire button.
class TurnControl : public GamerControl {
protected:
    void invisibleGamePlayControls() override;

    /// Enables what the present selection allows.
    virtual void onSelectionChanged() = 0;
    /// A reconnection has found the player with time left to act.
    virtual void resumeTurn();

    /// Stops the bar and hides every button.
    void standDown();

    void onAssignMember(engine::Members& members) override;
    void onEnter() override;

    engine::ControlButton* btnFire_ = nullptr;
};

}  // namespace korvani
