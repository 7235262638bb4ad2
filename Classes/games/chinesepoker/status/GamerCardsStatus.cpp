/*
 * Switches a hand's banner between two picture sets, one keyed by special hand type and one by
 * penalty rank. Each setter hides the other set before showing its own picture, so the two kinds
 * don't overlap.
 */
#include "Classes/games/chinesepoker/status/GamerCardsStatus.hpp"

namespace korvani::chinesepoker {

void GamerCardsStatus::setType(GroupType type, bool hideAll) {
    // Hidden even when hideAll is set, so that call clears the whole banner.
    penalties_.hide();
    if (hideAll)
        specials_.hide();
    else
        specials_.show(type);
}

void GamerCardsStatus::setRank(WinnerRank rank) {
    // Tested before anything is hidden, so a rank without a picture, such as Win, can't wipe out a
    // special hand's name.
    if (!penalties_.contains(rank))
        return;
    specials_.hide();
    penalties_.show(rank);
}

void GamerCardsStatus::onAssignMember(engine::Members& members) {
    using enum GroupType;
    specials_.bind(members, {{TreeSeq, "3SeqSprite"},
                             {TreeSuitable, "3ComboSuitSprite"},
                             {FourTriple, "4TripleSprite"},
                             {FiveCoupleTriple, "5Couple1TripeSprite"},
                             {TwelveBlackRed, "12Black1RedSprite"},
                             {TwelveRedBlack, "12Red1BlackSprite"},
                             {SixCoupleSingle, "6CoupleSprite"},
                             {Dragon, "dragonSprite"},
                             {CardsInSuit, "suitaleSprite"},
                             {DragonHead, "dragonHeadSprite"}});
    penalties_.bind(members, {{WinnerRank::Fourth, "invalidTructure"},
                              {WinnerRank::Third, "collapse3"},
                              {WinnerRank::Second, "collapseAll"}});
}

}  // namespace korvani::chinesepoker
