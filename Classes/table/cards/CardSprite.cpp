/*
 * Draws one card as rank, suit and item sprites under an overlay that carries its tint. Face and
 * state are separate: setCard() changes the sprites, while setAction(), makeNormal() and
 * makeDisable() work on the overlay, and setAction() may also move the card. A face set before the
 * layout has loaded is stored and drawn in onLoaded(). The overlay calls have no such delay and
 * need the layout's members to be bound.
 */
#include "Classes/table/cards/CardSprite.hpp"

#include "Classes/rules/CardHelper.hpp"
#include "Classes/rules/CardUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float RestY = 0;
constexpr float Raise = 10;
constexpr float ChangeSeconds = 0.1f;
constexpr Color MarkTint{156, 195, 214};
constexpr int MarkOpacity = 120;
constexpr Color DisabledTint{169, 169, 169};
constexpr int DisabledOpacity = 200;
constexpr float DisableSeconds = 0.05f;

}  // namespace

class CardSprite::Impl final : public CardSprite {
public:
    Card getCard() const override { return card_; }

    void setCard(Card card) override {
        card_ = card;
        updateUI();
    }

    CardAction getAction() const override { return action_; }

    void setAction(CardAction action, bool animated) override {
        action_ = action;
        updateAction(animated);
    }

    void makeNormal() override {
        // A fade still running would overwrite the cleared opacity. A lift is cut off too, leaving
        // the card at the height it had reached.
        stopMyAllActions();
        action_ = CardAction::Rest;
        tint(colors::White, 0, false);
    }

    void makeDisable() override {
        // Sets the grey at opacity 0, then fades it in to 200; the action is left unchanged.
        tint(DisabledTint, 0, false);
        overlay_->run(act::fadeTo(DisableSeconds, DisabledOpacity));
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("container", container_);
        members.bind("rankSprite", rank_);
        members.bind("suitSpite", suit_);
        members.bind("itemSprite", item_);
        members.bind("stateSprite", overlay_);
    }

    void onLoaded() override {
        loading_ = false;
        updateUI();
    }

    void updateUI() {
        // The sprites are null until the layout binds them, and an invalid card has no face to
        // show.
        if (loading_ || !card_.isValid())
            return;
        const CardUIType style = CardHelper::getInstance()->getType();
        rank_->setFrame(CardUtils::getCardRankSpriteFrame(card_, style));
        suit_->setFrame(CardUtils::getCardSuitSpriteFrame(card_, style));
        item_->setFrame(CardUtils::getCardItemSpriteFrame(card_, style));
    }

    void updateAction(bool animated) {
        // Old fades and moves must end first, or they would compete with the new ones.
        stopMyAllActions();
        if (action_ != CardAction::Rest)
            tint(MarkTint, MarkOpacity, animated);
        else if (animated)
            tint(colors::White, 0, true);
        else
            overlay_->setOpacity(0);
        // Highlighting keeps the height: a card selected at y = 10 stays there, while Rest brings
        // it back to 0.
        if (action_ != CardAction::Highlighted)
            lift(isSelected() ? RestY + Raise : RestY, animated);
    }

    void tint(Color color, int opacity, bool animated) {
        overlay_->setColor(color);
        if (animated)
            overlay_->run(act::fadeTo(ChangeSeconds, opacity));
        else
            overlay_->setOpacity(opacity);
    }

    void lift(float y, bool animated) {
        if (animated)
            run(act::moveTo(ChangeSeconds, {position().x, y}));
        else
            setY(y);
    }

    void stopMyAllActions() {
        stopActions();
        overlay_->stopActions();
    }

    Node* container_ = nullptr;
    Sprite* rank_ = nullptr;
    Sprite* suit_ = nullptr;
    Sprite* item_ = nullptr;
    Sprite* overlay_ = nullptr;
    bool loading_ = true;
    Card card_;
    CardAction action_ = CardAction::Rest;
};

CardSprite* CardSprite::create() {
    return make<Impl>();
}

CardSprite* CardSprite::create(const CardSprite* other) {
    CardSprite* copy = openNode(other->getCard());
    copy->setPosition(other->position());
    copy->setAnchor(other->anchor());
    copy->setScale(other->scale());
    // The copy does not take over a selection or tint. Its position is still in the coordinates of
    // the other card's parent, so a caller with a different parent has to convert it.
    copy->makeNormal();
    return copy;
}

CardSprite* CardSprite::openNode(Card card) {
    auto* sprite = GReaderUtils::requireNode<CardSprite>("detail/CardSprite");
    sprite->setCard(card);
    return sprite;
}

void CardSprite::onExit() {
    // The list is emptied before the calls, so a callback runs once, and one added meanwhile waits
    // for the next exit without disturbing the loop.
    for (const auto& callback : std::exchange(exitCallbacks_, {}))
        callback();
}

}  // namespace korvani
