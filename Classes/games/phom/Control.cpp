/*
 * Offers the local player his discard and sends the chosen card. The server's request shows the
 * Fire button and starts the turn bar, changes of selection enable or disable the button, and a
 * click sends the card. The controls stand down only when the server reports the player's move,
 * not at the click.
 */
#include "Classes/games/phom/Control.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/rules/Game.hpp"
#include "Classes/rules/Logic.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::phom {

using namespace engine;
using seating::me;

namespace {

void onFireClicked() {
    // The selection is read afresh at the click, and none or several cards send nothing.
    if (const std::vector<Card> selection = me()->getSelectedCards(); selection.size() == 1)
        Game::Phom::getInstance()->requestPlaceCard(selection.front());
}

}  // namespace

void Control::invisibleGamePlayControls() {
    // The base hides the shared controls first; the loop adds the four that only this game has.
    TurnControl::invisibleGamePlayControls();
    for (ControlButton* button : {btnSendCards_, btnShowPhom_, btnCreatePhom_, btnRePhom_})
        button->setVisible(false);
}

void Control::onSelectionChanged() {
    const Group selection(me()->getSelectedCards());
    btnFire_->setEnabled(selection.getSize() == 1);
    // Fire needs exactly one card, while this button needs the rules to recognise the selection as
    // a meld.
    btnCreatePhom_->setEnabled(Logic::getInstance()->parseType(selection) == GroupType::PhomGroup);
}

void Control::onAssignMember(Members& members) {
    TurnControl::onAssignMember(members);
    members.bind("btnSendCards", btnSendCards_);
    members.bind("btnShowPhom", btnShowPhom_);
    members.bind("btnCreatePhom", btnCreatePhom_);
    members.bind("btnRePhom", btnRePhom_);
}

void Control::onResolveControlSelector(Selectors& selectors) {
    TurnControl::onResolveControlSelector(selectors);
    selectors.bind("onRangeDoneClicked", onFireClicked);
    for (const char* name :
         {"onSendCardsClicked", "onShowPhomClicked", "onCreatePhomClicked", "onRePhomClicked"})
        selectors.bind(name, [] {});
}

void Control::onEnter() {
    TurnControl::onEnter();
    // The server asks for the discard, and answers it with the player's move.
    event::phom::StartPlaceCard.listen(this, [this](const GamerInfo* gamer) {
        // The event names whoever must discard, so requests to other players are ignored.
        if (gamer == me())
            offerDiscard();
    });
    event::phom::PlayerPlaceCard.listen(this, [this](const GamerInfo* gamer) {
        if (gamer == me())
            standDown();
    });
    // Ready and Begin come back once the scene has entered.
    hideAllControls();
}

void Control::offerDiscard() {
    hideAllControls();
    btnFire_->setVisible(true);
    startTurnBar();
    // Cards may have been raised before the turn, so the selection is announced again for the
    // newly shown button.
    event::SelectCardsChange.dispatch();
}

}  // namespace korvani::phom
