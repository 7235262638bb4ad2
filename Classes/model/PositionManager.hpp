#pragma once

#include <vector>

#include "Classes/model/types/UIPosition.hpp"

namespace korvani {

class GamerInfo;

/// Which seat of the current table, and which player, each position on the screen shows. The local
/// player is at the bottom. A lookup without an answer gives null, `NoSeat` or `UIPosition::None`.
class PositionManager {
public:
    static constexpr int NoSeat = -1;

    static PositionManager* getInstance();

    /// Lays the seats out around the local player.
    void newGame();

    /// Looks again who sits on them.
    void updateGamers();

    GamerInfo* getGamerAt(UIPosition position) const;
    GamerInfo* getGamerAt(int seat) const;

    UIPosition getUIPositionPlaceBy(const GamerInfo* gamer) const;
    UIPosition getPositionPlaceBy(int seat) const;

    /// These three give a seat.
    int getPositionPlaceBy(UIPosition position) const;
    int getPositionPlaceBy(const GamerInfo* gamer) const;
    int getMePosition() const;

    /// Whether the host has closed the seat shown there.
    bool isLooked(UIPosition position) const;

    void requestLeftTable();

private:
    struct Place {
        UIPosition position = UIPosition::None;
        int seat = NoSeat;
        GamerInfo* gamer = nullptr;
    };

    PositionManager() = default;

    /// The first place whose `field` is `value`, or one that stands for none.
    template <class Field, class Wanted>
    Place placeWith(Field Place::*field, Wanted value) const;

    std::vector<Place> places_;
};

}  // namespace korvani
