#pragma once

#include "engine/scene/Node.hpp"

namespace korvani {

enum class BackgroundState { Plain, Tiled };

/// The wall behind a screen: the picture of the chosen room under a layer of tiles.
class Background : public engine::Node {
public:
    static Background* create();

    virtual void updateState(BackgroundState state) = 0;

private:
    class Impl;
};

}  // namespace korvani
