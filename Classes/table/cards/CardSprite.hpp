#pragma once

#include <functional>
#include <vector>

#include "Classes/rules/Card.hpp"
#include "Classes/zk/Unpausable.hpp"
#include "engine/render/Sprite.hpp"

namespace korvani {

enum class CardAction {
    Rest,
    Selected,     ///< Raised and tinted.
    Highlighted,  ///< Tinted only.
};

/// One playing card on the table. It rests at y = 0 of its parent.
class CardSprite : public zk::Unpausable<engine::Sprite> {
public:
    static CardSprite* create();
    /// A card like `other` in face, place and scale, at rest and without a parent.
    static CardSprite* create(const CardSprite* other);
    static CardSprite* openNode(Card card);

    virtual Card getCard() const = 0;
    /// An invalid card is stored but leaves the face as it is.
    virtual void setCard(Card card) = 0;

    virtual CardAction getAction() const = 0;
    virtual void setAction(CardAction action, bool animated) = 0;
    bool isSelected() const { return getAction() == CardAction::Selected; }

    /// Clears the tint and the selection without moving the card.
    virtual void makeNormal() = 0;
    /// Greys the card.
    virtual void makeDisable() = 0;

    void addListener(engine::Subscription listener) { keepUntilExit(std::move(listener)); }
    /// Called once, when the card leaves the scene.
    void addExitCallback(std::function<void()> callback) { exitCallbacks_.push_back(std::move(callback)); }

protected:
    void onExit() override;

private:
    class Impl;

    std::vector<std::function<void()>> exitCallbacks_;
};

}  // namespace korvani
