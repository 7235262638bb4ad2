/*
 * Builds the file names of card pictures from a card's rank, its suit and the face style. Each
 * part is looked up in a table by its enumeration value, and the public frame methods differ only
 * in the first part that they hand to frameName().
 */
#include "Classes/rules/CardUtils.hpp"

#include <array>

#include "Classes/model/types/EnumTable.hpp"
#include "engine/base/Text.hpp"

namespace korvani {
namespace {

// The tables are read by enumeration value, so their order must follow the enumerations: 3 comes
// first and 2 last.
constexpr std::array RankNames{"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
constexpr std::array ItemNames{"big", "big",  "big",   "big",  "big", "big", "big",
                               "big", "Jack", "Queen", "King", "Ace", "big"};
constexpr std::array SuitNames{"spade", "club", "diamond", "heart"};
constexpr std::array StyleNames{"0", "1"};
constexpr int BackCount = 8;

// In the first style, card 51 gives "2_heart_0.png" as its rank frame, "big_heart_0.png" as its
// item frame and "medium_heart_0.png" as its suit frame.
std::string frameName(const std::string& picture, Card card, CardUIType style) {
    return engine::format("%s_%s_%s.png", picture.c_str(),
                          CardUtils::getSuitName(card.getSuit().getType()).c_str(),
                          CardUtils::getCardUITypeName(style).c_str());
}

}  // namespace

std::string CardUtils::getRankName(RankType rank) {
    return rowOf(RankNames, rank, {""});
}

std::string CardUtils::getItemRankName(RankType rank) {
    return rowOf(ItemNames, rank, {""});
}

std::string CardUtils::getSuitName(SuitType suit) {
    return rowOf(SuitNames, suit, {""});
}

std::string CardUtils::getCardUITypeName(CardUIType style) {
    return rowOf(StyleNames, style, {""});
}

std::string CardUtils::getCardRankSpriteFrame(Card card, CardUIType style) {
    return frameName(getRankName(card.getRank().getType()), card, style);
}

std::string CardUtils::getCardItemSpriteFrame(Card card, CardUIType style) {
    return frameName(getItemRankName(card.getRank().getType()), card, style);
}

std::string CardUtils::getCardSuitSpriteFrame(Card card, CardUIType style) {
    return frameName("medium", card, style);
}

std::string CardUtils::getCardDownSpriteFrame(CardDownUIType back) {
    const int number = static_cast<int>(back);
    // The enumeration names no values, so a cast can bring in any number: 7 gives
    // "card-background-7.png", while 8 and -1 give the empty name.
    return number >= 0 && number < BackCount ? engine::format("card-background-%d.png", number) : "";
}

}  // namespace korvani
