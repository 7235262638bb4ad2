#pragma once

#include <vector>

#include "Classes/table/cards/CardSprite.hpp"

/// The plays on the table, which are the children of the node `area`. A card's tag is the age of its play.
namespace korvani::PlayArea {

/// The most that a play spreads.
constexpr float Width = 192;

/// Makes room for a play: the one on top is greyed and lifted, and any before it fade away.
void age(engine::Node* area);

/// Keeps a copy of a card that has just landed.
void keep(engine::Node* area, const CardSprite* landed);

/// Shows `cards` as the only play.
void lay(engine::Node* area, const std::vector<Card>& cards);

}  // namespace korvani::PlayArea
