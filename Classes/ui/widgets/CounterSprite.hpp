#pragma once

#include "engine/scene/Node.hpp"

namespace korvani {

/// A badge with a number, which shows only while the number is not 0.
class CounterSprite : public engine::Node {
public:
    static CounterSprite* create();

    virtual void setNumber(unsigned number) = 0;
    virtual void setBackgroundColor(engine::Color color) = 0;
    virtual void setNumberColor(engine::Color color) = 0;

private:
    class Impl;
};

}  // namespace korvani
