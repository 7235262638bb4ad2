#pragma once

#include "engine/scene/Node.hpp"

namespace korvani {

/// The twinkling button of the events, of which none is running.
class EventNode : public engine::Node {
public:
    static EventNode* create();

private:
    class Impl;
};

}  // namespace korvani
