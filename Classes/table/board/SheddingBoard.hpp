#pragma once

#include "Classes/model/types/WinnerRank.hpp"
#include "Classes/rules/Group.hpp"
#include "Classes/rules/GroupType.hpp"
#include "Classes/table/board/BoardFour.hpp"
#include "Classes/table/board/PlayArea.hpp"

namespace korvani {

class ExplosionNode;

/// The board of a game in which the players shed their cards, each play beating the last.
class SheddingBoard : public BoardFour {
public:
    /// How the table greets a strong play.
    struct Fanfare {
        /// The strength of the quake, in points.
        float quake = 0;
        /// The layout member of its banner, if any. A burst comes with every banner.
        const char* banner = nullptr;
    };

    static constexpr Fanfare InstantFanfare{8, "instantSprite"};

    /// What sets one such game apart.
    struct Manner {
        std::map<GroupType, Fanfare> fanfares;
        /// Tried in turn on the winner's first card, when the rules see no instant win in the hand.
        std::vector<GroupType> instantFallbacks;
        WinnerRank instantLoser;
        /// The groups that stand out among the cards left at the end, the most telling first.
        std::vector<GroupType> highlights;
        /// Whether a group that shares a card with one before it stands out as well.
        bool highlightsOverlap = false;
        /// Whether a player with no cards left still gets his empty fan at the end.
        bool fansEmptyHands = true;
        /// Whether the own hand stops taking touches once it is empty.
        bool emptyHandLocks = true;
    };

protected:
    explicit SheddingBoard(Manner manner) : manner_(std::move(manner)) {}

    void onNewGame() override;
    void burst();

    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onLoaded() override;
    void onEnter() override;

private:
    /// Flies `cards` to the table; those of a play `beats` the play on top.
    bool fly(GamerNode* from, const std::vector<Card>& cards, bool beats);
    void celebrate(Fanfare fanfare);
    void hideBanners();
    void refreshMyHand();
    std::vector<Card> findInstantWin(const std::vector<Card>& cards) const;
    std::vector<Card> findHighlights(const std::vector<Card>& cards) const;

    void onPlayCards(int seat);
    void onInstantWin(int seat);
    void onNewRound(int seat);
    void onUpdateHandCards();
    void onReconnect();
    void onEndGame();

    Manner manner_;
    PlayArea playArea_;
    std::map<std::string, engine::Sprite*> banners_;
    ExplosionNode* explosion_ = nullptr;
};

}  // namespace korvani
