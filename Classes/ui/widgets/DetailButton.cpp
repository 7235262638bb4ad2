/*
 * A click plays the button sound, then reads the bound panel's state: Unfolded leads to a
 * minimize, and anything else to a maximize.
 */
#include "Classes/ui/widgets/DetailButton.hpp"

#include "Classes/ui/Widget.hpp"
#include "Classes/ui/dialogs/DialogDetail.hpp"

namespace korvani {

void DetailButton::onAssignMember(engine::Members& members) {
    Button::onAssignMember(members);
    members.bind("detail", detail_);
}

void DetailButton::onClicked() {
    playSound(SoundId::ButtonClick);
    if (detail_->getState() == DialogDetail::State::Unfolded)
        detail_->minimize();
    else
        detail_->maximize();
}

}  // namespace korvani
