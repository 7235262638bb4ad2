#include "Classes/games/chinesepoker/cards/BotHand.hpp"

#include "Classes/games/chinesepoker/Control.hpp"
#include "Classes/games/chinesepoker/cards/CSGroup.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::chinesepoker::Cards {

using namespace engine;
using seating::me;

namespace {

constexpr int LabelZOrder = 2;
/// The server answers a Done at once, but says nothing to one that it refuses.
constexpr float DoneAnswerSeconds = 3;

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
        if (const Ptr<Action> wait = std::exchange(answerWait_, {}))
            wait->end();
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
        event::chinesepoker::DoneAsked.listen(this, &Impl::awaitAnswer);
    }

    /// A drop made now would not count: the server compares the cards that went with the Done.
    void awaitAnswer() {
        if (!touchEnabled_)
            return;
        enableTouch(false);
        answerWait_ = run(act::sequence({act::delay(DoneAnswerSeconds), act::call([this] {
                                             answerWait_ = {};
                                             enableTouch(true);
                                         })}));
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
        liftSelected();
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
        const Place dragged = std::exchange(selected_, {});
        drop(dragged, placeAt(touch.location, dragged.sprite));
        me()->setCards(shownCards());
        GamePlayManager::getInstance()->submitSwap(shownCards());
        event::chinesepoker::NamingCards.dispatch();
    }

    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    /// The first place whose home is under the point, other than `besides`.
    Place placeAt(Point world, const CardSprite* besides = nullptr) const {
        for (CSGroup* group : groups()) {
            if (CardSprite* sprite = group->getCardSpriteAt(world, besides))
                return {group, sprite};
        }
        return {};
    }

    static void drop(Place dragged, Place target) {
        const Card card = dragged.sprite->getCard();
        if (!target)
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

    /// A touch that will never end here would leave its card astray, and the hand deaf to every other touch.
    /// Nothing slides: the comparison that usually follows would stop a card on its way. Each row lies again
    /// over the one above it, for in the small hand the row last touched would hide the ranks of the next.
    void endDrag() {
        selected_ = {};
        for (CSGroup* group : groups()) {
            group->setZOrder(static_cast<int>(group->getType()));
            group->settle();
        }
    }

    /// The selected card lies over every other card, and its row over the other rows; the row's label stays
    /// over its cards.
    void liftSelected() {
        for (CSGroup* group : groups())
            group->setZOrder(0);
        for (Node* child : selected_.group->children())
            child->setZOrder(dynamic_cast<CardSprite*>(child) ? 0 : LabelZOrder);
        selected_.sprite->setZOrder(1);
        selected_.group->setZOrder(1);
    }

    bool touchEnabled_ = false;
    Place selected_;
    Ptr<Action> answerWait_;
};

Hand::Bot* Hand::Bot::create() {
    return make<Impl>();
}

}  // namespace korvani::chinesepoker::Cards
