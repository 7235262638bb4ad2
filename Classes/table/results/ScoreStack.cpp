/*
 * Piles up the amounts a player wins or loses: a new one appears at the origin after the older
 * ones have been sent upwards. The list of items lets show lift them and reset remove them.
 */
#include "Classes/table/results/ScoreStack.hpp"

#include "Classes/table/effects/ScoreItem.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float ScreenMargin = 20;
/// In heights of an item.
constexpr float Rise = 1.5f;
constexpr float RiseSeconds = 0.2f;
constexpr float GrowSeconds = 0.1f;
constexpr float HoldSeconds = 3;

// Expects an item at x 0, since the shift is set as its new x. In a window 1000 wide, a right edge
// at 1010 is 30 past the limit of 980, so x becomes -30.
void keepOnScreen(Node* item) {
    const Rect box = item->worldBounds();
    const float beyondRight = box.right() - (windowSize().width - ScreenMargin);
    if (beyondRight > 0)
        item->setX(-beyondRight);
    else if (box.left() < ScreenMargin)
        item->setX(std::abs(box.left()) + ScreenMargin);
}

}  // namespace

void ScoreStack::show(GamerInfo* gamer) {
    if (!gamer)
        return;
    chipItemTemp_->setVisible(false);
    setVisible(true);
    for (Node* older : items_)
        older->run(act::moveBy(RiseSeconds, {0, Rise * older->size().height}));

    const long long amount = gamer->getWinChip();
    gamer->setWinChip(0);
    // Sound is for the local player alone, and an amount of zero plays the Score sound.
    if (gamer == seating::me())
        playSound(amount < 0 ? SoundId::Lose : SoundId::Score);

    ScoreItem* item = ScoreItem::create();
    addChild(item);
    items_.push_back(item);
    item->setAnchor({0.5f, 0.5f});
    item->setScore(amount);
    // Measured before the scale drops to 0, when the bounds still have their full width.
    keepOnScreen(item);
    item->setScale(0);
    item->run(act::scaleTo(GrowSeconds, 1));
    // The item is hidden but stays in the list, so later amounts still lift it until reset.
    if (gamer->getRank() == WinnerRank::None)
        item->after(GrowSeconds + HoldSeconds, [item] { item->setVisible(false); });
}

void ScoreStack::reset() {
    // The list is emptied first, so it never holds an item that has been removed.
    for (Node* item : std::exchange(items_, {}))
        item->removeFromParent();
}

void ScoreStack::onAssignMember(Members& members) {
    members.bind("chipItemTemp", chipItemTemp_);
}

}  // namespace korvani
