#include "Classes/games/chinesepoker/cards/BotHand.hpp"

#include "Classes/games/chinesepoker/cards/CSGroup.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::chinesepoker::Cards {

using namespace engine;
using seating::me;

namespace {

/// A card place, and the row it belongs to.
struct Place {
    CSGroup* group = nullptr;
    CardSprite* sprite = nullptr;

    explicit operator bool() const { return sprite != nullptr; }
};

}  // namespace

class Hand::Bot::Impl final : public Bot {
public:
    void animation() override { setVisible(true); }

    void enableTouch(bool enabled) override {
        setTouchable(enabled);
        if (std::exchange(touchEnabled_, enabled) && !enabled)
            endDrag();
    }

    void showCompare(RoundType round) override {
        // The seat has just dimmed all but the aces.
        if (round == RoundType::Ace)
            return;
        const CSGroup* compared = groupOf(round);
        for (const CSGroup* group : groups()) {
            for (CardSprite* place : group->getCards()) {
                if (compared && group != compared)
                    place->makeDisable();
                else
                    place->makeNormal();
            }
        }
    }

private:
    void onEnter() override {
        Bot::onEnter();
        event::chinesepoker::HandCardState.listen(this, [this] {
            if (me()->isPlaying())
                setArranging(!me()->isBinhDone());
        });
        event::chinesepoker::OnCompare.listen(this, [this] { setArranging(false); });
        event::chinesepoker::NamingCards.listen(this, &Impl::namingCards);
    }

    void setArranging(bool arranging) {
        enableTouch(arranging);
        if (me()->isPlaying())
            playAnimation(arranging ? RoundType::Maximize : RoundType::Minimize);
    }

    Claim onTouchBegan(const Touch& touch) override {
        if (selected_)
            return Claim::None;
        selected_ = placeAt(touch.location);
        if (!selected_)
            return Claim::None;
        restack();
        selected_.sprite->setAction(CardAction::Highlighted, true);
        return Claim::Shared;
    }

    void onTouchMoved(const Touch& touch) override {
        if (selected_)
            selected_.sprite->setPosition(selected_.group->toLocal(touch.location));
    }

    void onTouchEnded(const Touch& touch) override {
        if (!selected_)
            return;
        drop(std::exchange(selected_, {}), placeAt(touch.location));
        me()->setCards(shownCards());
        GamePlayManager::getInstance()->submitSwap(shownCards());
        event::chinesepoker::NamingCards.dispatch();
    }

    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    Place placeAt(Point world) const {
        for (CSGroup* group : groups()) {
            if (CardSprite* sprite = group->getCardSpriteAt(world))
                return {group, sprite};
        }
        return {};
    }

    static void drop(Place dragged, Place target) {
        const Card card = dragged.sprite->getCard();
        if (!target || target.sprite == dragged.sprite)
            return dragged.group->changeCard(card, card);

        const Card other = target.sprite->getCard();
        if (target.group == dragged.group) {
            dragged.group->swapCard(card, other);
        } else {
            target.group->changeCard(card, other);
            dragged.group->changeCard(other, card);
        }
        playSound(SoundId::SwapCard);
    }

    /// Nothing slides here: the comparison that usually follows would stop a card on its way.
    void endDrag() {
        selected_ = {};
        restack();
        for (CSGroup* group : groups())
            group->settle();
    }

    /// Each row lies over the one above it, and the selected card over all of them.
    void restack() {
        const int lifted = static_cast<int>(groups().size());
        for (CSGroup* group : groups())
            group->setZOrder(group == selected_.group ? lifted : static_cast<int>(group->getType()));
        for (CardSprite* place : getCards())
            place->setZOrder(place == selected_.sprite ? 1 : 0);
    }

    bool touchEnabled_ = false;
    Place selected_;
};

Hand::Bot* Hand::Bot::create() {
    return make<Impl>();
}

}  // namespace korvani::chinesepoker::Cards
