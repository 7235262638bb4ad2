#pragma once

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

/// The padlock of a table that asks for a password.
class LockedItem final : public TableNode {
public:
    enum class State { Locked, Unlocked };

    static LockedItem* create() { return engine::make<LockedItem>(); }

    void setState(State state) { setVisible(state == State::Locked); }
};

}  // namespace korvani
