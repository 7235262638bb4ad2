#pragma once

#include "Classes/games/chinesepoker/cards/Hand.hpp"

namespace korvani::chinesepoker::Cards {

/// The local player's hand, arranged by dragging one card onto another.
class Hand::Bot : public Hand {
public:
    static Bot* create();

private:
    class Impl;
};

}  // namespace korvani::chinesepoker::Cards
