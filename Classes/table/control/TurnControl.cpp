/*
 * Adds the Fire button and the return to a turn after a reconnection. ReTurnImpl for the local
 * player clears everything and, if time is left, resumes the turn and has the selection judged
 * again.
 */
#include "Classes/table/control/TurnControl.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using seating::me;

void TurnControl::invisibleGamePlayControls() {
    btnFire_->setVisible(false);
}

void TurnControl::resumeTurn() {
    // Pass is offered only when there are cards to beat; with none, this dispatches (true, false)
    // and the player must play.
    event::OnFireState.dispatch(true, !me()->getLastCards().empty());
}

void TurnControl::standDown() {
    proccessBarStop();
    hideAllControls();
}

void TurnControl::onAssignMember(engine::Members& members) {
    GamerControl::onAssignMember(members);
    members.bind("btnFire", btnFire_);
}

void TurnControl::onEnter() {
    GamerControl::onEnter();
    event::InstantWin.listen(this, &TurnControl::proccessBarStop);
    event::SelectCardsChange.listen(this, &TurnControl::onSelectionChanged);
    event::ReTurnImpl.listen(this, [this](const GamerInfo* gamer) {
        if (gamer != me())
            return;
        standDown();
        // Checked before resumeTurn, because startTurnBar resets this time to 0.
        if (me()->getCurrentTimeOut() == 0)
            return;
        resumeTurn();
        event::SelectCardsChange.dispatch();
    });
}

}  // namespace korvani
