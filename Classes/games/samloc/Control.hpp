#pragma once

#include "Classes/table/control/SheddingControl.hpp"

namespace korvani::samloc {

/// Adds the two answers to the question that opens every hand: who declares Sam?
class Control final : public SheddingControl {
public:
    static Control* create() { return engine::make<Control>(); }

private:
    void invisibleGamePlayControls() override;
    void resumeTurn() override;
    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onEnter() override;

    void showControlForBaoSam();
    void hideControlForBaoSam();
    void startDeclaring();
    void resumeDeclaring();
    void onAnswer(int seat, int status);
    void onDeclaringOver(int declarer);

    engine::ControlButton* btnBaoSam_ = nullptr;
    engine::ControlButton* btnHuySam_ = nullptr;
};

}  // namespace korvani::samloc
