#pragma once

#include <array>

#include "Classes/model/types/RoundType.hpp"
#include "Classes/table/cards/GamerCards.hpp"

namespace korvani::chinesepoker {

class CSGroup;
class GamerCardsStatus;

namespace Cards {

/// Thirteen cards in three rows, and the banner over them.
class Hand : public GamerCards {
public:
    class Bot;
    class Other;

    /// The thirteen places, from the top row down.
    CardSprites getCards() const override;
    /// In the order of the places. Fewer than thirteen change nothing.
    void setCards(const std::vector<Card>& cards) override;
    /// Gives the cards to the row that is compared in `round`, if there is one.
    void setCards(RoundType round, const std::vector<Card>& cards);
    /// Shows all three rows in their places again.
    void reset() override;

    /// Labels the rows, or the whole hand if it is a special one.
    void namingCards();
    virtual void showCompare(RoundType round);

    GamerCardsStatus* getCardsStatus() const { return status_; }
    /// Whether the banner shows anything.
    bool isChinesePoker() const;

protected:
    /// From the top down.
    const std::array<CSGroup*, 3>& groups() const { return groups_; }
    /// The row that is compared in `round`, or null.
    CSGroup* groupOf(RoundType round) const;
    std::vector<Card> shownCards() const;

    /// Runs the round's timeline, unless it was the last to run.
    void playAnimation(RoundType round);

private:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;

    RoundType getRoundType() const { return roundHistory_.empty() ? RoundType::None : roundHistory_.back(); }

    std::array<CSGroup*, 3> groups_{};
    GamerCardsStatus* status_ = nullptr;
    std::vector<RoundType> roundHistory_;
};

/// Another player's hand, which stays hidden until the comparison.
class Hand::Other final : public Hand {
public:
    static Other* create() { return engine::make<Other>(); }

    void animation() override { setVisible(false); }
};

}  // namespace Cards
}  // namespace korvani::chinesepoker
