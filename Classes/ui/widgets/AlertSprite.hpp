#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// A badge with a bell, for something that is waiting for the player.
class AlertSprite : public zk::Unpausable<engine::Node> {
public:
    static AlertSprite* create();

    virtual void setBackgroundColor(engine::Color color) = 0;
    /// Sets the bell swinging for good.
    virtual void animation() = 0;

private:
    class Impl;
};

}  // namespace korvani
