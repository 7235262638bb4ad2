#pragma once

#include <string>

#include "Classes/model/types/CardUIType.hpp"
#include "Classes/rules/Card.hpp"

namespace korvani {

/// One of the eight card backs, 0 to 7.
enum class CardDownUIType {};

/// The names of the sprite frames that a card is drawn from. What has no name gives the empty one.
class CardUtils {
public:
    static std::string getRankName(RankType rank);
    /// The name of the picture in the middle of the card.
    static std::string getItemRankName(RankType rank);
    static std::string getSuitName(SuitType suit);
    static std::string getCardUITypeName(CardUIType style);

    static std::string getCardRankSpriteFrame(Card card, CardUIType style);
    static std::string getCardItemSpriteFrame(Card card, CardUIType style);
    static std::string getCardSuitSpriteFrame(Card card, CardUIType style);
    static std::string getCardDownSpriteFrame(CardDownUIType back);
};

}  // namespace korvani
