#include "Classes/ui/widgets/Button.hpp"

#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void Button::onAssignMember(Members& members) {
    members.bind("btn", btn_);
}

void Button::onResolveControlSelector(Selectors& selectors) {
    selectors.bind("onClicked", this, &Button::onClicked);
}

void Button::onEnter() {
    if (!btn_)
        return;
    UIUtils::correctButtonsSize({btn_});
    if (!overlays_.empty())
        btn_->setOnEvent([this](ControlButton*, ControlEvent) { onBtnEvent(); });
}

void Button::onBtnEvent() {
    if (std::exchange(lastState_, btn_->state()) == btn_->state())
        return;
    for (Node* overlay : overlays_)
        overlay->moveUnder(btn_->background(btn_->state()));
}

}  // namespace korvani
