#pragma once

#include "Classes/ui/dialogs/DialogDetail.hpp"

namespace korvani {

/// A panel of numbered pictures. A tap sends the number to the table and folds the panel.
class PickerDetail : public DialogDetail {
protected:
    /// Null leaves the button of that number out.
    virtual engine::SpriteFrame* frameOf(int number) const = 0;
    virtual void send(int number) const = 0;

private:
    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onLoaded() override;
    void updateState() override {}
    void onClicked(const engine::ControlButton* sender);

    engine::NineSlice* background_ = nullptr;
    engine::Node* container_ = nullptr;
};

}  // namespace korvani
