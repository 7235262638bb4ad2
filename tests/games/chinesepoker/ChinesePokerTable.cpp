#include "tests/games/chinesepoker/ChinesePokerTable.hpp"

#include <algorithm>

#include "engine/base/Text.hpp"

namespace korvani::test {
namespace {

using namespace engine;

constexpr std::array RowNames{"top", "mid", "bot"};

std::vector<CardSprite*> placesAt(const std::string& seat) {
    std::vector<CardSprite*> places;
    for (const char* row : RowNames) {
        for (int number = 1; number <= 5; ++number) {
            const std::string path = format("%s/handCards/%s/cardSprite%d", seat.c_str(), row, number);
            if (auto* place = Stage::find<CardSprite>(path))
                places.push_back(place);
        }
    }
    return places;
}

}  // namespace

void ChinesePokerTable::compare(const std::vector<Result>& results) {
    ValueMap players;
    for (const Result& result : results) {
        const std::vector<int> hand = ids(result.hand);
        const std::vector<std::vector<int>> rows{{hand.begin(), hand.begin() + 3},
                                                 {hand.begin() + 3, hand.begin() + 8},
                                                 {hand.begin() + 8, hand.end()}};
        const ValueMap outcome{
            {"cards", rows}, {"chiPoints", result.points}, {"rank", result.rank}, {"playing", true}};
        players[std::to_string(result.seat)] = Player{result.seat, result.name, outcome}.toJson();
    }
    server.play(Codes::Compare, {{"players", players}});
}

CardSprite* ChinesePokerTable::placeOf(const std::string& name) {
    const std::vector<CardSprite*> places = placesAt("botGamer");
    return places.at(std::ranges::find(places, card(name), &CardSprite::getCard) - places.begin());
}

void ChinesePokerTable::dragCard(const std::string& from, const std::string& to) {
    drag(placeOf(from)->worldPosition(), placeOf(to)->worldPosition());
    wait(0.15f);
}

std::vector<Card> ChinesePokerTable::cardsAt(const std::string& seat) {
    std::vector<Card> shown;
    for (const CardSprite* place : placesAt(seat))
        shown.push_back(place->getCard());
    return shown;
}

std::vector<Card> ChinesePokerTable::litCardsAt(const std::string& seat) {
    std::vector<Card> lit;
    for (const CardSprite* place : placesAt(seat)) {
        if (place->childNamed("container")->childNamed("stateSprite")->opacity() == 0)
            lit.push_back(place->getCard());
    }
    return lit;
}

Words ChinesePokerTable::labelsAt(const std::string& seat) {
    Words names;
    for (const char* widget : {"top/groupType", "mid/groupType", "bot/groupType", "status"}) {
        const Node* pictures = find(seat + "/handCards/" + widget);
        for (const Node* picture : pictures ? pictures->children() : std::vector<Node*>()) {
            if (picture->isVisible())
                names.push_back(picture->name());
        }
    }
    return names;
}

}  // namespace korvani::test
