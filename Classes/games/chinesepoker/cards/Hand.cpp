/*
 * Fills, labels and stages a thirteen-card hand made of three rows. A full card list is cut into
 * consecutive slices for the top, middle and bottom rows, while a round can also address a single
 * row. Naming reads the cards back from the places, so the rows must be filled first. A comparison
 * isolates one row and runs the round's timeline, and a reset shows all the rows again.
 */
#include "Classes/games/chinesepoker/cards/Hand.hpp"

#include <algorithm>

#include "Classes/games/chinesepoker/cards/CSGroup.hpp"
#include "Classes/games/chinesepoker/status/GamerCardsStatus.hpp"
#include "Classes/games/chinesepoker/status/GroupCardType.hpp"
#include "engine/layout/Timelines.hpp"

namespace korvani::chinesepoker::Cards {

using namespace engine;

namespace {

constexpr int AboveTheRows = 1000;

}  // namespace

CardSprites Hand::getCards() const {
    CardSprites places;
    for (const CSGroup* group : groups_)
        std::ranges::copy(group->getCards(), std::back_inserter(places));
    return places;
}

void Hand::setCards(const std::vector<Card>& cards) {
    // The slices below take 3 + 5 + 5 cards, so a shorter list would carry the iterator past its
    // end.
    if (cards.size() < HandSize)
        return;
    auto next = cards.begin();
    for (CSGroup* group : groups_) {
        // The top row gets indices 0 to 2, the middle 3 to 7 and the bottom 8 to 12; later cards
        // are ignored.
        group->setCards({next, next + group->getCount()});
        next += group->getCount();
    }
}

void Hand::setCards(RoundType round, const std::vector<Card>& cards) {
    if (CSGroup* group = groupOf(round))
        group->setCards(cards);
}

void Hand::reset() {
    stopActions();
    // With the history empty, the next hand can play the same round again; otherwise playAnimation
    // would take it for a repeat.
    roundHistory_.clear();
    GamerCards::reset();
    for (CSGroup* group : groups_) {
        group->setVisible(true);
        group->reset();
    }
}

void Hand::namingCards() {
    const Logic& rules = *Logic::getInstance();
    const std::vector<Card> cards = shownCards();
    const Rows rows = rowsOf(cards);
    const bool isFoul = isOutOfOrder(rules, rows);

    GroupType whole = rules.parseType(Group(cards));
    // The row-by-row special is looked for only when the rows are in order, and it then replaces
    // the type found for the thirteen cards together.
    if (whole != GroupType::Invalid && !isFoul) {
        if (const GroupType alike = threeOfOneKind(rules, rows); alike != GroupType::Nothing)
            whole = alike;
    }

    status_->setType(whole, false);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const GroupType type = isFoul ? GroupType::Invalid : rules.parseType(rows[row]);
        // The row labels appear only when the whole hand is Nothing. A foul hand of that type
        // shows Invalid on all three rows, whatever each would be worth alone.
        groups_[row]->getGroupCardType()->setType(type, whole != GroupType::Nothing);
    }
}

void Hand::showCompare(RoundType round) {
    // A round that compares no row leaves the rows as they are, but its timeline still runs.
    if (CSGroup* compared = groupOf(round)) {
        for (CSGroup* group : groups_)
            group->setVisible(group == compared);
        compared->setPosition(groupOf(RoundType::Middle)->position());
    }
    playAnimation(round);
}

bool Hand::isChinesePoker() const {
    return std::ranges::any_of(status_->children(), &Node::isVisible);
}

CSGroup* Hand::groupOf(RoundType round) const {
    return rowOf(groups_, RoundTypeHelper::getIndex(round));
}

std::vector<Card> Hand::shownCards() const {
    std::vector<Card> cards;
    for (const CardSprite* place : getCards())
        cards.push_back(place->getCard());
    return cards;
}

void Hand::playAnimation(RoundType round) {
    if (getRoundType() == round)
        return;
    roundHistory_.push_back(round);
    Timelines::play(this, RoundTypeHelper::getAnimationName(round));
}

void Hand::onAssignMember(Members& members) {
    auto& [top, mid, bot] = groups_;
    members.bind("top", top);
    members.bind("mid", mid);
    members.bind("bot", bot);
    members.bind("status", status_);
}

void Hand::onLoaded() {
    GamerCards::onLoaded();
    status_->setZOrder(AboveTheRows);
}

}  // namespace korvani::chinesepoker::Cards
