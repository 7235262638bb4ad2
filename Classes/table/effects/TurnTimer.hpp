#pragma once

#include "Classes/model/types/TimerType.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// The badge that tells how long a table's turns last.
class TurnTimer : public engine::Node {
public:
    static TurnTimer* create();

    virtual void setType(TimerType type) = 0;

private:
    class Impl;
};

}  // namespace korvani
