/*
 * Connects a seat to the draw pile and to its player's discards. A drawn card goes to the hand at
 * the bottom seat and to the dealt stack elsewhere. After a discard, only the bottom seat refills
 * its row from the player's remaining cards.
 */
#include "Classes/games/phom/Gamer.hpp"

#include "Classes/games/phom/Cards.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "engine/layout/Members.hpp"

namespace korvani::phom {

void Gamer::getCardFromBoard(engine::Point pilePoint, engine::Size pileCardSize) {
    // Drawing is a separate base of the card containers, so it is reached by a cross-cast, which
    // is null for any other container.
    auto* cards = dynamic_cast<Drawing*>(isBottom() ? getHandCards() : getDealCards());
    if (cards && gamer())
        cards->getCardFromBoard(gamer()->getHandleCard(), pilePoint, pileCardSize);
}

void Gamer::onAssignMember(engine::Members& members) {
    TurnGamer::onAssignMember(members);
    members.bind("resultCards1", resultCards_[0]);
    members.bind("resultCards2", resultCards_[1]);
    members.bind("resultCards3", resultCards_[2]);
}

void Gamer::onLoaded() {
    TurnGamer::onLoaded();
    getAvatar()->setVisible(!isBottom());
    for (GamerCards* row : resultCards_)
        row->setVisible(false);
}

void Gamer::onEnter() {
    TurnGamer::onEnter();
    event::phom::PlayerPlaceCard.listen(this, [this](const GamerInfo* discarder) {
        // The null test keeps an empty seat from matching an event without a player.
        if (discarder && discarder == gamer())
            onDiscarded();
    });
}

/// Nothing else takes the discarded card out of the own row.
void Gamer::onDiscarded() {
    if (auto* hand = dynamic_cast<DrawingHand*>(getHandCards()); hand && isBottom())
        hand->keepAfterDiscard(gamer()->getCards());
}

}  // namespace korvani::phom
