/*
 * Offers the local player one of two buttons, depending on whether his arrangement is done, and
 * sends his choice to GamePlayManager. A press leaves the buttons as they are: they follow
 * UpdateControlState, sent here once OnRangeDone or a return to the table concerns the local
 * player. The comparison stops the turn bar and hides the controls.
 */
#include "Classes/games/chinesepoker/Control.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::event {

// The decltype takes the type from the extern declaration in the header, so the two cannot drift
// apart.
decltype(chinesepoker::DoneAsked) chinesepoker::DoneAsked("DoneAsked");

}  // namespace korvani::event

namespace korvani::chinesepoker {

using namespace engine;
using seating::me;

namespace {

// The cards travel with the request, as they stand at the press. A press that the gate refuses
// makes no sound and sends neither request nor event; DoneAsked follows the request, and the hand
// stops taking touches on it.
void requestDone(bool done, const std::string& mark) {
    if (!RepeatGate::pass(mark))
        return;
    playSound(SoundId::PassButton);
    GamePlayManager::getInstance()->requestDone(done, me()->getCards());
    event::chinesepoker::DoneAsked.dispatch();
}

// The event names whichever player changed, so those of opponents are dropped here. HandCardState
// makes the hand read the done mark again and allow or forbid dragging.
void onRangeDone(const GamerInfo* gamer) {
    if (gamer != me())
        return;
    event::chinesepoker::UpdateControlState.dispatch();
    event::chinesepoker::HandCardState.dispatch();
}

void onReTurn(const GamerInfo* gamer) {
    // An onlooker, or a player whose hand is being compared, has nothing to arrange.
    if (gamer != me() || !seating::isInHand(gamer))
        return;
    onRangeDone(gamer);
    event::chinesepoker::UpdateProgressBar.dispatch();
}

}  // namespace

class Control::Impl final : public Control {
    void onAssignMember(Members& members) override {
        Control::onAssignMember(members);
        members.bind("btnRangeDone", btnRangeDone_);
        members.bind("btnReRange", btnReRange_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        Control::onResolveControlSelector(selectors);
        selectors.bind("onRangeDoneClicked", [] { requestDone(true, "RangeDoneClicked"); });
        selectors.bind("onReRangeClicked", [] { requestDone(false, "ReRangeClicked"); });
    }

    void onEnter() override {
        Control::onEnter();
        event::chinesepoker::OnRangeDone.listen(this, onRangeDone);
        event::chinesepoker::UpdateProgressBar.listen(this, [this] { startTurnBar(TimerType::Seconds60); });
        event::chinesepoker::OnCompare.listen(this, &Impl::onCompare);
        // After hiding the controls, one of the pair is shown again: with the mark set it is
        // btnReRange_, otherwise btnRangeDone_.
        event::chinesepoker::UpdateControlState.listen(this, [this] {
            invisibleControls();
            updateInGameBtn(me()->isBinhDone());
        });
        event::ReTurnImpl.listen(this, onReTurn);
        UIUtils::correctButtonsSize({btnRangeDone_, btnReRange_});
    }

    void invisibleGamePlayControls() override {
        btnRangeDone_->setVisible(false);
        btnReRange_->setVisible(false);
    }

    void updateInGameBtn(bool done) {
        btnRangeDone_->setVisible(!done);
        btnReRange_->setVisible(done);
    }

    // The arranging is over, so a bar left running would count down time that no longer applies.
    void onCompare() {
        proccessBarStop();
        hideAllControls();
    }

    ControlButton* btnRangeDone_ = nullptr;
    ControlButton* btnReRange_ = nullptr;
};

Control* Control::create() {
    return make<Impl>();
}

}  // namespace korvani::chinesepoker
