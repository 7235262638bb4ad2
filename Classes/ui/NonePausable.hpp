#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/ui/ControlButton.hpp"

namespace korvani {

/// One of the engine's plain nodes, made to keep animating under a dialog.
template <class Base>
class NonePausableNode final : public zk::Unpausable<Base> {
public:
    using zk::Unpausable<Base>::Unpausable;

    template <class... Args>
    static NonePausableNode* create(Args&&... args) {
        return engine::make<NonePausableNode>(std::forward<Args>(args)...);
    }
};

using SpriteEx = NonePausableNode<engine::Sprite>;
using LayerColorEx = NonePausableNode<engine::ColorLayer>;
using NodeEx = NonePausableNode<engine::Node>;
using ParticleEx = NonePausableNode<engine::ParticleSystem>;
using ProgressTimerEx = NonePausableNode<engine::ProgressTimer>;
using LabelEx = NonePausableNode<engine::Label>;
using ControlButtonEx = NonePausableNode<engine::ControlButton>;

namespace NonePausable {

/// Lets layouts name these classes.
void initialize();

}  // namespace NonePausable
}  // namespace korvani
