#pragma once

#include "Classes/table/cards/SlotCards.hpp"
#include "Classes/table/cards/Swipe.hpp"

namespace korvani {

/// The local player's row of cards. Every change of the selection goes to the player's record, and is
/// announced by `event::SelectCardsChange`.
class OwnHand : public SlotCards {
public:
    using SlotCards::SlotCards;

    void setCards(const std::vector<Card>& cards) override;
    std::vector<Card> getSelectCards() const override;
    void enableTouch(bool enabled) override;
    /// Waits, hidden, for the deal stack to slide away, and then waves in.
    void animation() override;
    bool playCards(const std::vector<Card>& cards, engine::Point to, float width) override;
    void reset() override;

protected:
    void clearSelection();

    engine::Claim onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    void updateSelectCards() const;

    std::optional<Swipe> swipe_;
};

}  // namespace korvani
