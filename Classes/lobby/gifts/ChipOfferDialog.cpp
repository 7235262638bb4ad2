/*
 * Connects the layout's buttons to replaceable actions. A click arrives at doAction, which finds
 * the sender among the bound controls and runs the action stored for that button. Calling offer
 * sets the Get and Watch actions before showing the dialog.
 */
#include "Classes/lobby/gifts/ChipOfferDialog.hpp"

#include "Classes/lobby/gifts/RewardedVideo.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void ChipOfferDialog::setTime(int seconds) {
    timeLabel_->setText(InfoUtils::formatTime(seconds));
}

void ChipOfferDialog::offer() {
    setVisible(Button::Get, &DialogBase::hide);
    setVisible(Button::Watch, [](DialogBase* dialog) {
        watchRewardedVideo();
        dialog->hide();
    });
    show();
}

bool ChipOfferDialog::canWatchVideo() const {
    return AdsUtils::getInstance()->isAvaliableVideo();
}

void ChipOfferDialog::onAssignMember(Members& members) {
    // Indexing creates the map entry, and a std::map never moves its entries, so binding the next
    // button leaves this one in place.
    members.bind("btnOk", controls_[Button::Ok]);
    members.bind("btnWatch", controls_[Button::Watch]);
    members.bind("btnGet", controls_[Button::Get]);
    members.bind("timeLabel", timeLabel_);
    members.bind("waiting", waiting_);
    members.bind("noAds", noAds_);
    members.bind("existAds", existAds_);
}

void ChipOfferDialog::onResolveControlSelector(Selectors& selectors) {
    selectors.bind("onClicked", this, &ChipOfferDialog::doAction);
}

void ChipOfferDialog::onLoaded() {
    // Both parts stay hidden until onEnter chooses between them by canWatchVideo.
    existAds_->setVisible(false);
    noAds_->setVisible(false);
}

void ChipOfferDialog::onEnter() {
    DialogBase::onEnter();
    for (const auto& [button, control] : controls_)
        UIUtils::correctButtonsSize({control});
    existAds_->setVisible(canWatchVideo());
    noAds_->setVisible(!canWatchVideo());
}

void ChipOfferDialog::doAction(ControlButton* sender) {
    if (isHiding())
        return;
    // The click would sound over the start of the video.
    if (sender != controls_[Button::Watch])
        playSound(SoundId::ButtonClick);
    for (const auto& [button, action] : actions_) {
        // The action runs from a copy, so it may replace its own entry through setVisible without
        // destroying the function in progress. A button without an action does nothing.
        if (controls_[button] == sender && action)
            return ButtonAction(action)(this);
    }
}

}  // namespace korvani
