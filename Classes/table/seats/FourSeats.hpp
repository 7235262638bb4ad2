#pragma once

#include "Classes/model/types/UIPosition.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

/// A game's seat at one position.
template <class Gamer, UIPosition Position>
class SeatedAt final : public Gamer {
public:
    static SeatedAt* create() { return engine::make<SeatedAt>(); }

    UIPosition getUIPosition() const override { return Position; }
};

/// A base of a game's `Gamer` that gives it its four concrete classes.
template <class Gamer>
struct FourSeats {
    using Bot = SeatedAt<Gamer, UIPosition::Bot>;

    struct Other {
        using Left = SeatedAt<Gamer, UIPosition::Left>;
        using Top = SeatedAt<Gamer, UIPosition::Top>;
        using Right = SeatedAt<Gamer, UIPosition::Right>;
    };

    static void registerLoaders() {
        zk::registerLoader<Bot>("BotGamer");
        zk::registerLoader<typename Other::Left>("LeftGamer");
        zk::registerLoader<typename Other::Top>("TopGamer");
        zk::registerLoader<typename Other::Right>("RightGamer");
    }
};

}  // namespace korvani
