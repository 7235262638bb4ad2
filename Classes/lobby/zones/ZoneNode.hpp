#pragma once

#include "engine/scene/Node.hpp"

namespace korvani {

/// The part of a layout that holds the zone buttons.
class ZoneNode final : public engine::Node {
public:
    static ZoneNode* create() { return engine::make<ZoneNode>(); }
};

}  // namespace korvani
