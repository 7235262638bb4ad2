#pragma once

#include "Classes/table/control/TurnControl.hpp"

namespace korvani::phom {

/// Fire discards one card. The four buttons for melds are never shown, and have nothing to send yet.
class Control final : public TurnControl {
public:
    static Control* create() { return engine::make<Control>(); }

private:
    void invisibleGamePlayControls() override;
    void onSelectionChanged() override;
    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onEnter() override;

    void offerDiscard();

    engine::ControlButton* btnSendCards_ = nullptr;
    engine::ControlButton* btnShowPhom_ = nullptr;
    engine::ControlButton* btnCreatePhom_ = nullptr;
    engine::ControlButton* btnRePhom_ = nullptr;
};

}  // namespace korvani::phom
