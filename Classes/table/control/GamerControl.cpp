/*
 * Shows the local player the buttons that fit the time between hands, moves a pointing hand over
 * the Ready button and runs the turn bar. The listeners set up in onEnter drive it: they hide the
 * controls when a hand starts or ends, and where buttons may be due, updateStateBtn then works out
 * afresh from the player's state which to show. Taps take another path, from the Commands table
 * through RepeatGate to the server or to an event. A subclass hides its own buttons in
 * invisibleGamePlayControls, which already runs during onLoaded, so its nodes must be bound by
 * then.
 */
#include "Classes/table/control/GamerControl.hpp"

#include <algorithm>

#include "Classes/lobby/gifts/ChipButton.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/table/effects/Countdown.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/zk/ZKDialogManager.hpp"

namespace korvani {

using namespace engine;
using seating::me;

namespace {

constexpr Point GuideRise{0, 15};
constexpr float GuideMoveSeconds = 0.5f;
constexpr float GuideRestSeconds = 0.2f;
// Also the longest the hand stays in view after a dialog opens, give or take a frame, since update
// looks for dialogs at this interval.
constexpr float DialogCheckSeconds = 0.1f;
constexpr float OnlookerCheckSeconds = 0.1f;

// Ties a handler name from the layout to the mark that RepeatGate checks and to the action. The
// lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
struct Command {
    const char* selector;
    const char* mark;
    void (*send)();
};

constexpr Command Commands[] = {
    {"onBuzzClicked", "Buzz", [] { TaskManager::getInstance()->buzz(); }},
    {"onReadyClicked", "Ready", [] { TaskManager::getInstance()->updateReadyState(true); }},
    {"onReadyCancelClicked", "ReadyCancel", [] { TaskManager::getInstance()->updateReadyState(false); }},
    {"onBeginClicked", "Begin", [] { TaskManager::getInstance()->beginGame(); }},
    {"onSettingClicked", "Setting", [] { event::ShowSetting.dispatch(); }},
};

// One seated gamer still in a hand makes this false, even when the local player is sitting that
// hand out.
bool isBetweenHands() {
    return me()->isShowControl() && !me()->isInTurn() && !me()->isPlaying() &&
           std::ranges::none_of(seating::gamers(), seating::isInHand);
}

}  // namespace

// Host and guest exclude each other, and outside the pause between hands both are false, so the
// call then hides all five controls. A guest who is not ready gets Ready and the hand; once ready,
// he gets the ready sprite and ReadyCancel instead.
void GamerControl::updateStateBtn() {
    const bool isHost = isBetweenHands() && me()->isAdmin();
    const bool isGuest = isBetweenHands() && !me()->isAdmin();
    btnBegin_->setVisible(isHost);
    btnSetting_->setVisible(isHost);
    btnReady_->setVisible(isGuest && !me()->isReady());
    readySprite_->setVisible(isGuest && me()->isReady());
    btnReadyCancel_->setVisible(isGuest && me()->isReady());
    enableReadyGesture(btnReady_->isVisible());
}

void GamerControl::invisibleControls() {
    for (Node* node :
         std::initializer_list<Node*>{btnBegin_, btnReady_, readySprite_, btnReadyCancel_, btnSetting_})
        node->setVisible(false);
    enableReadyGesture(false);
}

void GamerControl::hideAllControls() {
    invisibleControls();
    invisibleGamePlayControls();
}

void GamerControl::proccessBarStart(float seconds) {
    timerNode_->setVisible(true);
    // An earlier countdown may still be running. Unless it is stopped first, its closing hide
    // would take away the new bar, and its shrinking and tinting would mix with the new ones.
    timerBar_->stopActions();
    timerBar_->setScale(1);
    timerBar_->setColor(colors::Green);
    timerBar_->run(countdown::paced(
        act::sequence({act::scaleTo(seconds, Point{0, 1}), act::on(timerNode_, act::hide())})));
    timerBar_->run(countdown::tints(seconds));
}

void GamerControl::proccessBarStop() {
    timerNode_->setVisible(false);
    timerBar_->stopActions();
}

void GamerControl::startTurnBar(TimerType withoutTable) {
    // The time left is read before it is set to 0, so it counts for one call. With 4 seconds left,
    // this call runs the bar for 4 and the next for the timer type's full value. The table's own
    // timer type wins; withoutTable matters only when there is no table.
    const float left = me()->getCurrentTimeOut();
    const TimerType timer = seating::table() ? seating::table()->getTimerType() : withoutTable;
    me()->setCurrentTimeOut(0);
    proccessBarStart(left > 0 ? left : TimerTypeHelper::getValue(timer));
}

void GamerControl::onAssignMember(Members& members) {
    members.bind("btnBuzz", btnBuzz_);
    members.bind("btnReady", btnReady_);
    members.bind("btnReadyCancel", btnReadyCancel_);
    members.bind("btnBegin", btnBegin_);
    members.bind("btnSetting", btnSetting_);
    members.bind("btnChip", btnChip_);
    members.bind("container", container_);
    members.bind("timerNode", timerNode_);
    members.bind("timerBar", timerBar_);
    members.bind("readySprite", readySprite_);
}

void GamerControl::onResolveControlSelector(Selectors& selectors) {
    for (const Command& command : Commands) {
        // Capturing by reference is sound because Commands has static storage and outlives the
        // handlers.
        selectors.bind(command.selector, [&command] {
            // The gate comes before the sound, so a tap that it refuses is neither heard nor sent.
            if (!RepeatGate::pass(command.mark))
                return;
            playSound(SoundId::ButtonClick);
            command.send();
        });
    }
}

void GamerControl::onLoaded() {
    // The hand must exist before hideAllControls below, which reaches enableReadyGesture and uses
    // the sprite without a null check.
    handSprite_ = make<zk::Unpausable<Sprite>>("guide-hand-icon.png");
    handSprite_->setName("handSprite");
    // The negative y puts the anchor outside the sprite, so the hand is drawn a fifth of its
    // height away from the point it is placed at.
    handSprite_->setAnchor({0.5f, -0.2f});
    container_->addChild(handSprite_);
    hideAllControls();
    proccessBarStop();
}

void GamerControl::onEnter() {
    // Hiding comes first because updateStateBtn does not touch the subclass's game buttons, which
    // could otherwise stay from the last hand.
    const auto startOver = [this] {
        hideAllControls();
        updateStateBtn();
    };
    event::OnReadyState.listen(this, [this](bool, int seat, int code) { onReadyState(seat, code); });
    event::OnBeginState.listen(this, [](bool, int code) {
        if (me()->isAdmin() && code != Code::Success)
            toast(code);
    });
    event::UpdateGamerInfo.listen(this, [this](const GamerInfo* gamer) {
        if (gamer == me())
            updateStateBtn();
    });
    event::DealCards.listen(this, &GamerControl::hideAllControls);
    event::OnNewGame.listen(this, startOver);
    event::OnRunOutOfWaitingTime.listen(this, [this](int seat) {
        if (seating::gamerAt(seat) == me())
            hideAllControls();
    });
    event::OnEndGame.listen(this, [this] {
        proccessBarStop();
        hideAllControls();
    });

    // The listeners hear only later changes, so the present state is shown once here.
    startOver();
    UIUtils::correctButtonsSize({btnBuzz_, btnReady_, btnReadyCancel_, btnBegin_, btnSetting_});
}

void GamerControl::onEntered() {
    // Catches a player who came in while others play. It asks the table itself whether it is
    // playing, where isBetweenHands asks the seated gamers.
    after(OnlookerCheckSeconds, [this] {
        if (!me()->isPlaying() && seating::table() && seating::table()->playing())
            hideAllControls();
    });
}

// Stopping the old actions first keeps repeated calls from stacking several loops on the hand. The
// updates must stop along with it when disabled, or update would make the hand visible again at
// its next check. One round lasts 0.5 + 0.2 + 0.5 + 0.2 = 1.4 seconds.
void GamerControl::enableReadyGesture(bool enabled) {
    handSprite_->stopActions();
    handSprite_->setVisible(enabled);
    if (!enabled)
        return stopUpdates();
    startUpdates(DialogCheckSeconds);
    const Point low = btnReady_->position();
    handSprite_->setPosition(low + GuideRise);
    // Each round ends at rest, so the hand moves only at the pointer's steps.
    handSprite_->run(act::forever(act::paced(
        act::sequence({act::moveTo(GuideMoveSeconds, low), act::delay(GuideRestSeconds),
                       act::moveTo(GuideMoveSeconds, low + GuideRise), act::delay(GuideRestSeconds)}),
        act::pace::Pointer)));
}

/// The hand keeps moving under a dialog or a chat panel, whose edge it would poke out of: it waits unseen.
void GamerControl::update(float) {
    handSprite_->setVisible(!zk::ZKDialogManager::getInstance()->getCurrentDialog());
}

void GamerControl::onReadyState(int seat, int code) {
    if (seating::gamerAt(seat) != me())
        return;
    // Runs whatever the code is, so after a refusal the buttons again match the player's stored
    // state.
    hideAllControls();
    updateStateBtn();
    if (code != Code::Success)
        toast(code);
}

}  // namespace korvani
