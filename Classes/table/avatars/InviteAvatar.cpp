/*
 * Passes a tap on the invite button to the callback that the owner of the cell has set.
 */
#include "Classes/table/avatars/InviteAvatar.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani {

void AvatarNode::Simple::Invite::onAssignMember(engine::Members& members) {
    Simple::onAssignMember(members);
    members.bind("btnInvite", btnInvite_);
}

void AvatarNode::Simple::Invite::onResolveControlSelector(engine::Selectors& selectors) {
    selectors.bind("onInviteClicked", this, &Invite::onInviteClicked);
}

void AvatarNode::Simple::Invite::onInviteClicked() {
    playSound(SoundId::ButtonClick);
    // Calling an empty std::function throws, so a cell without a callback just makes its sound.
    if (clickCallback_)
        clickCallback_();
}

}  // namespace korvani
