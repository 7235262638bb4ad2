/*
 * Runs the Phom table around its draw pile. Creating the board registers the game's widgets and
 * then builds the board. Dealing reveals the pile, a click on it asks the game for a card, and the
 * resulting event makes the player's seat fly that card in from the pile.
 */
#include "Classes/games/phom/Board.hpp"

#include "Classes/games/phom/Cards.hpp"
#include "Classes/games/phom/Control.hpp"
#include "Classes/games/phom/Gamer.hpp"
#include "Classes/games/phom/Results.hpp"
#include "Classes/games/phom/SettingDialog.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/rules/Game.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::phom {

using namespace engine;
using seating::gamerAt;
using seating::me;

Board* Board::create() {
    // The registrations come before make, so that the layout names already stand for Phom's
    // classes when the board is built.
    Cards::registerLoaders();
    Gamer::registerLoaders();
    zk::registerLoader<Control>("Control");
    zk::registerLoader<RankNode::Phom>("PhomRankNode");
    zk::registerLoader<EarnChip::Phom>("EarnChip");
    zk::registerLoader<SettingDialog::Phom>("SettingDialog");
    return make<Board>();
}

void Board::dealCards() {
    playCardNode_->setVisible(true);
    BoardFour::dealCards();

    // Only the player who opens is dealt all ten; the local player sees as many come as he holds.
    for (const auto& [position, seat] : seats_) {
        if (gamerAt(position) != me() || !me()->isPlaying())
            continue;
        const CardSprites stack = seat->getDealCards()->getCards();
        // Hides the surplus at the end of the stack: with nine cards held and ten places, only
        // index 9 disappears.
        for (std::size_t i = me()->getCards().size(); i < stack.size(); ++i)
            stack[i]->setVisible(false);
    }
}

DialogBase* Board::openSettings(TableInfo* table) const {
    return SettingDialog::Phom::openDialog(table);
}

void Board::onAssignMember(Members& members) {
    BoardFour::onAssignMember(members);
    members.bind("btnPlayCard", btnPlayCard_);
    members.bind("cardSprite", cardSprite_);
}

void Board::onResolveControlSelector(Selectors& selectors) {
    selectors.bind("onPlayCardsClicked", [] { Game::Phom::getInstance()->requestGetCard(); });
}

void Board::onLoaded() {
    BoardFour::onLoaded();
    // The pile stays out of sight until dealCards shows it.
    playCardNode_->setVisible(false);
}

void Board::onEnter() {
    BoardFour::onEnter();
    event::phom::PlayerGetCard.listen(this, &Board::onPlayerGetCard);
}

void Board::onPlayerGetCard(const GamerInfo* player) {
    // The place and size are passed in world space because the seat's cards lie in other
    // containers. A player without a Phom seat gives a null cast and no flight.
    if (auto* seat = dynamic_cast<Gamer*>(seatAt(seating::seatOf(player))))
        seat->getCardFromBoard(playCardNode_->worldPosition(), cardSprite_->worldBounds().size);
}

}  // namespace korvani::phom
