/*
 * Turns the events of a round into the visibility of Fire and Pass, which also serves as the
 * record of whether the player may act. A change of turn clears the controls and, for the local
 * player, raises OnFireState, which comes back to onFireState to show the buttons and start the
 * bar. That in turn raises SelectCardsChange, and the base class's listener leads to
 * onSelectionChanged, which decides whether Fire is enabled.
 */
#include "Classes/table/control/SheddingControl.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "Classes/rules/Logic.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;
using seating::gamerAt;
using seating::me;

namespace {

// On an empty table, a selection of a valid type that holds the required cards will do. With cards
// on the table it must also beat them.
bool mayPlaySelection() {
    const Group selection(me()->getSelectedCards());
    const Group onTable(me()->getLastCards());
    return !selection.empty() && selection.contain(Group(me()->getRequireCards())) &&
           Logic::getInstance()->parseType(selection) != GroupType::Invalid &&
           (onTable.empty() || selection > onTable);
}

void onFireClicked() {
    if (!me()->getSelectedCards().empty())
        GamePlayManager::getInstance()->requestPlaceCards(me()->getSelectedCards());
}

void onPassTurnClicked() {
    playSound(SoundId::PassButton);
    GamePlayManager::getInstance()->requestPassTurn();
}

}  // namespace

void SheddingControl::invisibleGamePlayControls() {
    TurnControl::invisibleGamePlayControls();
    btnPassTurn_->setVisible(false);
}

// Outside the player's turn cards can still be selected, but Fire is left as it is.
void SheddingControl::onSelectionChanged() {
    if (isMyTurn())
        btnFire_->setEnabled(mayPlaySelection());
}

void SheddingControl::onAssignMember(Members& members) {
    TurnControl::onAssignMember(members);
    members.bind("btnPassTurn", btnPassTurn_);
}

void SheddingControl::onResolveControlSelector(Selectors& selectors) {
    TurnControl::onResolveControlSelector(selectors);
    selectors.bind("onFireClicked", onFireClicked);
    selectors.bind("onPassTurnClicked", onPassTurnClicked);
}

void SheddingControl::onEnter() {
    TurnControl::onEnter();
    event::OnFireState.listen(this, &SheddingControl::onFireState);
    event::ChangeTurn.listen(this, &SheddingControl::onChangeTurn);
    event::OnPassTurn.listen(this, &SheddingControl::onMove);
    event::PlayCards.listen(this, &SheddingControl::onMove);
    updateInGameBtn(false, false);
    UIUtils::correctButtonsSize({btnFire_, btnPassTurn_});
}

void SheddingControl::updateInGameBtn(bool fire, bool pass) {
    btnFire_->setVisible(fire);
    btnFire_->setEnabled(false);
    btnPassTurn_->setVisible(pass);
}

bool SheddingControl::isMyTurn() const {
    return btnPassTurn_->isVisible() || btnFire_->isVisible();
}

void SheddingControl::onFireState(bool fire, bool pass) {
    standDown();
    updateInGameBtn(fire, pass);
    if (!isMyTurn())
        return;
    startTurnBar();
    // Cards may have been selected before the turn came, and Fire is still disabled here. The
    // buttons must already be visible, since isMyTurn reads them.
    event::SelectCardsChange.dispatch();
}

void SheddingControl::onChangeTurn(int seat, bool newRound) {
    if (!gamerAt(seat))
        return;
    // Done for any occupied seat, so the turn passing to another player also clears this one's
    // buttons and bar.
    standDown();
    if (gamerAt(seat) != me())
        return;
    // Whoever opens a round must play.
    event::OnFireState.dispatch(true, !newRound);
    playSound(SoundId::NewHand);
}

void SheddingControl::onMove(int seat) {
    if (!gamerAt(seat))
        return;
    hideAllControls();
    if (gamerAt(seat) == me())
        updateInGameBtn(false, false);
}

}  // namespace korvani
