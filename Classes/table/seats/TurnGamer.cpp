/*
 * Gives a seat the look of a game played in turns: stack and avatar dim on a pass and return to
 * full later, and a third set of cards is shown at the end. The events name a server seat, which
 * is checked against the player here. No field records a pass; it lives only in the opacity of the
 * nodes, so every new way out of a pass has to restore both stack and avatar.
 */
#include "Classes/table/seats/TurnGamer.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/table/board/TestButtons.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

// The two numbers are on different scales: 100 is a dimmed opacity for the stack but the full
// percentage for the avatar.
struct Look {
    int stackOpacity;
    float avatarPercent;
};

constexpr Look Active{Opaque, 100};
constexpr Look Passed{100, 50};
constexpr float DimSeconds = 0.2f;
constexpr float TestAvatarY = 150;

}  // namespace

void TurnGamer::animation() {
    if (!isBottom())
        return GamerNode::animation();
    // Unlike in the base class, the hand does not wait for the slide. The slide runs on the stack
    // itself, so newGame has to stop the stack's actions as well as the seat's.
    getDealCards()->run(act::moveBy(StackDropSeconds, StackDrop));
    getHandCards()->animation();
}

void TurnGamer::showCards(const std::vector<Card>& cards) {
    showCards_->setVisible(true);
    showCards_->showCards(cards);
}

void TurnGamer::newGame() {
    // What is left of the last deal's reveal would bring the old hand back and take the stack off its place.
    getDealCards()->stopActions();
    getHandCards()->stopActions();
    GamerNode::newGame();
    showCards_->setVisible(false);
    // Also on a free seat: whoever sits there next is dealt a stack that shows no pass of the one before.
    fadeDealCardsTo(0, Active.stackOpacity);
    if (gamer())
        brightenAvatar();
}

void TurnGamer::onRestored() {
    // A player who is in the hand but not in turn comes back dimmed; one who has finished or was
    // not dealt in gets the full look.
    const Look look = seating::isInHand(gamer()) && !gamer()->isInTurn() ? Passed : Active;
    getAvatar()->fadeTo(0, look.avatarPercent, false);
    fadeDealCardsTo(0, look.stackOpacity);
    updateUI();
    if (gamer()->getCurrentTimeOut() > 0)
        getAvatar()->setInGameState(AvatarInGameState::InTurn);
}

void TurnGamer::onEndGame() {
    brightenAvatar();
    GamerNode::onEndGame();
}

void TurnGamer::onAssignMember(Members& members) {
    GamerNode::onAssignMember(members);
    members.bind("showCards", showCards_);
}

void TurnGamer::onLoaded() {
    GamerNode::onLoaded();
    showCards_->setVisible(false);
    // Has to follow the base call, which hides the bottom avatar.
    if (TestThirteenBtn && isBottom()) {
        getAvatar()->setVisible(true);
        getAvatar()->setY(TestAvatarY);
    }
}

void TurnGamer::onEnter() {
    GamerNode::onEnter();
    event::OnPassTurn.listen(this, &TurnGamer::onPassTurn);
    event::ChangeTurn.listen(this, &TurnGamer::onChangeTurn);
    // Only the avatar is restored here; the stack follows in onChangeTurn when its `newRound` is
    // set.
    event::NewRound.listen(this, [this] {
        if (gamer())
            brightenAvatar();
    });
}

void TurnGamer::fadeDealCardsTo(float seconds, int opacity) {
    // Zero seconds sets the opacity at once, without starting an action.
    const auto fade = [seconds, opacity](Node* node) {
        if (seconds > 0)
            node->run(act::fadeTo(seconds, opacity));
        else
            node->setOpacity(opacity);
    };
    fade(getDealCards());
    for (CardSprite* card : getDealCards()->getCards()) {
        // A card still fading to 100 would otherwise go on to overwrite an opacity just set to
        // full.
        card->stopActions();
        fade(card);
    }
}

void TurnGamer::brightenAvatar() {
    getAvatar()->fadeTo(0, Active.avatarPercent, true);
}

void TurnGamer::onPassTurn(int seat) {
    if (!seats(seat) || !seating::isInHand(gamer()))
        return;
    fadeDealCardsTo(DimSeconds, Passed.stackOpacity);
    getAvatar()->setInGameState(AvatarInGameState::Waiting);
    getAvatar()->fadeTo(DimSeconds, Passed.avatarPercent, false);
}

void TurnGamer::onChangeTurn(int seat, bool newRound) {
    if (!gamer() || !seating::gamerAt(seat))
        return;
    // If seat 2 has passed and the turn goes to seat 3, the stack at seat 2 stays at 100; with
    // `newRound` set it returns to full as well.
    if (seats(seat) || newRound)
        fadeDealCardsTo(0, Active.stackOpacity);
    if (seats(seat)) {
        updateUI();
        getAvatar()->setInGameState(AvatarInGameState::InTurn);
    } else {
        getAvatar()->resetUI();
        getAvatar()->setInGameState(AvatarInGameState::Waiting);
    }
}

}  // namespace korvani
