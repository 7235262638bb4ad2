/*
 * Numbers the children of a container by their position, gives each button its picture and tag,
 * and on a tap sends the tag before folding the panel.
 */
#include "Classes/table/chat/PickerDetail.hpp"

#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void PickerDetail::onAssignMember(Members& members) {
    members.bind("background", background_);
    members.bind("container", container_);
}

void PickerDetail::onResolveControlSelector(Selectors& selectors) {
    selectors.bind("onClicked", this, &PickerDetail::onClicked);
}

void PickerDetail::onLoaded() {
    for (int number = 0; Node * child : container_->children()) {
        auto* button = dynamic_cast<ControlButton*>(child);
        SpriteFrame* frame = frameOf(number);
        // Past this test a visible child is surely a button with a frame, so the lines below need
        // no null check.
        child->setVisible(button && frame);
        if (child->isVisible()) {
            button->setTag(number);
            button->setFrame(frame);
            UIUtils::correctButtonsSize({button});
        }
        // Hidden children count too, so a missing picture does not shift the numbers after it.
        ++number;
    }
    addFadedNodes({background_});
    addFadedNodes(container_->children());
}

void PickerDetail::onClicked(const ControlButton* sender) {
    send(sender->tag());
    minimize();
}

}  // namespace korvani
