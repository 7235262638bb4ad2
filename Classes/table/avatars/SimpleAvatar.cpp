/*
 * Adds name, chips and experience to the base avatar and refreshes them in updateUI when there is
 * a player. The name comes from the virtual shownName, so a subclass can choose another form.
 */
#include "Classes/table/avatars/SimpleAvatar.hpp"

#include "Classes/model/GamerInfo.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void AvatarNode::Simple::onAssignMember(Members& members) {
    AvatarNode::onAssignMember(members);
    members.bind("nameLabel", nameLabel_);
    members.bind("moneyLabel", moneyLabel_);
    members.bind("xpLabel", xpLabel_);
}

void AvatarNode::Simple::updateUI() {
    AvatarNode::updateUI();
    const GamerInfo* gamer = getGamer();
    if (!gamer)
        return;
    nameLabel_->setText(shownName());
    // Shrinks a label wider than the cell: 90 over 120 gives 0.75.
    if (size().width < nameLabel_->wrapWidth())
        nameLabel_->setScale(size().width / nameLabel_->wrapWidth());
    moneyLabel_->setText(format("Chip: %s", InfoUtils::formatAmount(gamer->getChip()).c_str()));
    xpLabel_->setText(format("EXP: %s", InfoUtils::formatWithCommas(gamer->getXP()).c_str()));
}

// Needs a player, which updateUI has checked before it calls this.
std::string AvatarNode::Simple::shownName() const {
    return UIUtils::shownName(*getGamer());
}

}  // namespace korvani
