/*
 * Runs a seat's part in the deal and its three call texts: Sam declared, Sam declined, one card
 * left. Events that carry a seat number reach every seat, and each seat reacts only to its own.
 * The end of declaring leaves just the declarer's text, and the end of the hand or the player's
 * leaving hides all three.
 */
#include "Classes/games/samloc/Gamer.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "engine/action/Actions.hpp"
#include "engine/layout/Members.hpp"

namespace korvani::samloc {

using namespace engine;

void Gamer::animation() {
    // Other seats leave the deal to the stack. At the bottom the stack first drops by StackDrop,
    // and only then is it hidden and the hand animated, since the hand has no wait of its own.
    if (!isBottom())
        return getDealCards()->animation();
    GamerCards* stack = getDealCards();
    const auto revealHand = [this] {
        setDealCardsVisible(false, false);
        getHandCards()->animation();
    };
    stack->run(
        act::sequence({act::moveTo(StackDropSeconds, stack->position() + StackDrop), act::call(revealHand)}));
}

void Gamer::fadeDealCardsTo(float seconds, int opacity) {
    // A drop still running would reach revealHand in the middle of the fade and start the hand's
    // animation.
    getDealCards()->stopActions();
    TurnGamer::fadeDealCardsTo(seconds, opacity);
}

void Gamer::onRestored() {
    TurnGamer::onRestored();
    // Only a declaration is brought back here, and only for a player who is in the hand.
    if (seating::isInHand(gamer()) && hasAnswered(GamerInfo::SamDeclared))
        nodeTxtBaoSam_->setVisible(true);
}

void Gamer::onEndGame() {
    hideTexts();
    TurnGamer::onEndGame();
}

void Gamer::onAssignMember(engine::Members& members) {
    TurnGamer::onAssignMember(members);
    members.bind("nodeTxtBaoSam", nodeTxtBaoSam_);
    members.bind("nodeTxtBoSam", nodeTxtBoSam_);
    members.bind("nodeTxtBaoMot", nodeTxtBaoMot_);
}

void Gamer::onLoaded() {
    TurnGamer::onLoaded();
    hideTexts();
}

void Gamer::onEnter() {
    TurnGamer::onEnter();
    event::PlayerSubmitBaoSam.listen(this, [this](int seat) {
        if (seats(seat))
            nodeTxtBaoSam_->setVisible(true);
    });
    event::PlayerSubmitBoSam.listen(this, [this](int seat) {
        if (seats(seat))
            nodeTxtBoSam_->setVisible(true);
    });
    // This event names no seat, so each one reads its player's stored status; an undecided player
    // shows neither text.
    event::StartRaiseSamReconect.listen(this, [this] {
        if (hasAnswered(GamerInfo::SamDeclared))
            nodeTxtBaoSam_->setVisible(true);
        else if (hasAnswered(GamerInfo::SamDeclined))
            nodeTxtBoSam_->setVisible(true);
    });
    // If seat 2 declared, seat 2 shows that text alone and the others lose both answers.
    event::EndRaiseSam.listen(this, [this](int declarer) { showAnswer(seats(declarer), false); });
    event::PlayerBaoMot.listen(this, [this](int seat) {
        // A declared Sam keeps the one-card text hidden.
        if (seats(seat))
            nodeTxtBaoMot_->setVisible(!hasAnswered(GamerInfo::SamDeclared));
    });
    // Neither the end of the hand, which passes an empty seat by, nor a new game would take a leaver's
    // call away: whoever sat down here next would seem to have made it.
    event::LeftTable.listen(this, [this](const GamerInfo* leaver) {
        if (seats(leaver))
            hideTexts();
    });
}

// An empty seat has no gamer, so it matches no status.
bool Gamer::hasAnswered(int status) const {
    return gamer() && gamer()->getStatusBaoSam() == status;
}

void Gamer::showAnswer(bool declared, bool declined) {
    nodeTxtBaoSam_->setVisible(declared);
    nodeTxtBoSam_->setVisible(declined);
}

void Gamer::hideTexts() {
    showAnswer(false, false);
    nodeTxtBaoMot_->setVisible(false);
}

}  // namespace korvani::samloc
