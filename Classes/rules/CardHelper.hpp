#pragma once

#include "Classes/model/types/CardUIType.hpp"
#include "Classes/model/types/GameType.hpp"
#include "Classes/rules/Card.hpp"

namespace korvani {

/// The card order of one game, and the face style that the player chose for all of them.
class CardHelper {
public:
    /// The order of the current game.
    static const CardHelper* getInstance();

    /// The order of any game, whichever the player is in. A game without one orders its cards by id.
    static const CardHelper& forGame(GameType game);

    virtual ~CardHelper() = default;

    virtual int rankValue(RankType rank) const = 0;
    virtual int suitValue(SuitType suit) const = 0;
    virtual int cardValue(int id) const = 0;

    bool isLower(Card a, Card b) const { return cardValue(a.getIndex()) < cardValue(b.getIndex()); }

    CardUIType getType() const;
    void setType(CardUIType style) const;
};

}  // namespace korvani
