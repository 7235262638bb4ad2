#pragma once

#include <string>

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// A toast: one line that rises from the bottom of the screen, slows down and goes.
class NotifyNode : public zk::Unpausable<engine::Node> {
public:
    static NotifyNode* create();
    static NotifyNode* openNode();

    /// Adds the toast to the running scene, which it leaves after `seconds`.
    virtual void show(const std::string& text, float seconds) = 0;

private:
    class Impl;
};

}  // namespace korvani
