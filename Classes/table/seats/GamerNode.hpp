#pragma once

#include <vector>

#include "Classes/model/types/UIPosition.hpp"
#include "Classes/model/types/WinnerRank.hpp"
#include "Classes/table/avatars/AdvanceAvatar.hpp"
#include "Classes/table/cards/GamerCards.hpp"

namespace korvani {

class EarnChip;
class GamerInfo;
class RankNode;

/// One seat of a table, in any game: an avatar, a deal stack, a hand, a rank badge and the chips earned.
class GamerNode : public zk::Unpausable<engine::Node> {
public:
    virtual UIPosition getUIPosition() const = 0;

    AvatarNode::Advance* getAvatar() const { return avatar_; }
    GamerCards* getDealCards() const { return dealCards_; }
    GamerCards* getHandCards() const { return handCards_; }
    EarnChip* getEarnChip() const { return earnChip_; }

    /// Null empties the seat.
    void setGamer(GamerInfo* gamer);
    void updateUI();
    virtual void updateState(AvatarState state);

    /// Shows the stack as one card, or with `all` as every card.
    virtual void setDealCardsVisible(bool visible, bool all);
    /// Follows the deal: the local player's stack gives way to the hand, and the others close up.
    virtual void animation();

    // Only the bottom seat heeds these two.
    void setHandCards(const std::vector<Card>& cards);
    void setTouchCards(bool enabled);

    bool playCards(const std::vector<Card>& cards, engine::Point to, float width) {
        return handCards_->playCards(cards, to, width);
    }
    virtual void showCards(const std::vector<Card>&) {}
    virtual void showHighLight(const std::vector<Card>&) {}

    virtual void onWin(WinnerRank rank);
    void onShowWinResult();
    virtual void newGame();

protected:
    /// How the local player's stack slides out of sight.
    static constexpr engine::Point StackDrop{0, -160};
    static constexpr float StackDropSeconds = 0.2f;

    GamerInfo* gamer() const { return gamer_; }
    bool isBottom() const { return getUIPosition() == UIPosition::Bot; }
    /// Whether that player, or the one on that seat of the server's, sits here. Never for an empty seat.
    bool seats(const GamerInfo* gamer) const { return gamer && gamer == gamer_; }
    bool seats(int seat) const;

    /// The stack stands for the cards of an opponent who is still in the hand.
    void updateDealCards();

    // What the events do to a seat that has a player; those that name one reach that player's seat only.
    virtual void onGamerChanged() { updateDealCards(); }
    virtual void onRestored() = 0;
    virtual void onEndGame();

    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;

private:
    void updateReadyMark();

    GamerInfo* gamer_ = nullptr;
    GamerCards* dealCards_ = nullptr;
    GamerCards* handCards_ = nullptr;
    AvatarNode::Advance* avatar_ = nullptr;
    RankNode* rankNode_ = nullptr;
    EarnChip* earnChip_ = nullptr;
    ChildPositions childPositions_;
};

}  // namespace korvani
