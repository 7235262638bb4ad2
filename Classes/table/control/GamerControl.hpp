#pragma once

#include "Classes/model/types/TimerType.hpp"
#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

class ChipButton;

/// The local player's controls that every game has: buzz, those that come before a hand, and the turn bar.
class GamerControl : public zk::Unpausable<engine::Node> {
protected:
    /// Offers the controls that suit the player's role, unless a hand is running.
    void updateStateBtn();
    /// Hides the controls that come before a hand.
    void invisibleControls();
    virtual void invisibleGamePlayControls() = 0;
    /// Both of those.
    void hideAllControls();

    void proccessBarStart(float seconds);
    void proccessBarStop();
    /// Runs the bar for what a reconnection left of the turn, which serves once, or else for a whole turn.
    void startTurnBar(TimerType withoutTable = TimerType::Seconds10);

    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onLoaded() override;
    void onEnter() override;
    void onEntered() override;

private:
    void enableReadyGesture(bool enabled);
    void update(float seconds) override;
    void onReadyState(int seat, int code);

    engine::ControlButton* btnBuzz_ = nullptr;
    engine::ControlButton* btnReady_ = nullptr;
    engine::ControlButton* btnReadyCancel_ = nullptr;
    engine::ControlButton* btnBegin_ = nullptr;
    engine::ControlButton* btnSetting_ = nullptr;
    ChipButton* btnChip_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::Node* timerNode_ = nullptr;
    engine::Node* timerBar_ = nullptr;
    engine::Sprite* readySprite_ = nullptr;
    engine::Sprite* handSprite_ = nullptr;
};

}  // namespace korvani
