#pragma once

#include <string>
#include <string_view>

#include "Classes/table/cards/GamerCards.hpp"

/// What a player sees of the cards on a table.
namespace korvani::test {

constexpr const char* MyHand = "botGamer/handCards";
constexpr const char* OnTable = "playCardNode";

/// The cards on screen directly under the node at `path`, from the bottom of the pile to its top.
CardSprites spritesIn(std::string_view path);
std::vector<Card> cardsIn(std::string_view path);

/// Those of them that are raised, and those that are not greyed.
std::vector<Card> raisedIn(std::string_view path);
std::vector<Card> brightIn(std::string_view path);

/// A place on that card of the own hand which its neighbour does not cover.
engine::Point gripOf(Card card);

}  // namespace korvani::test
