#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ControlButton.hpp"

namespace korvani {

/// A button whose look is a layout with the member "btn", which names the callback "onClicked".
class Button : public engine::Node {
public:
    virtual void onClicked() = 0;

protected:
    engine::ControlButton* btn() const { return btn_; }

    /// `node` is drawn over the button, and follows it when it is pressed.
    void addOverlay(engine::Node* node) { overlays_.push_back(node); }

    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onEnter() override;

private:
    void onBtnEvent();

    engine::ControlButton* btn_ = nullptr;
    std::vector<engine::Node*> overlays_;
    std::optional<engine::ControlState> lastState_;
};

}  // namespace korvani
