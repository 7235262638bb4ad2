#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani::chinesepoker {

/// The badge that tells whether another player is still arranging.
class CardsState : public zk::Unpausable<engine::Node> {
public:
    enum class State { Nothing, Arrange, Done };

    static CardsState* create() { return engine::make<CardsState>(); }

    /// Does not show or hide the badge itself.
    void setState(State state);
};

}  // namespace korvani::chinesepoker
