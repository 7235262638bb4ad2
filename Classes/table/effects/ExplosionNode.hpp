#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// A flash with flying stars. They fly up to one and a half times the node's height.
class ExplosionNode final : public zk::Unpausable<engine::Node> {
public:
    static ExplosionNode* create() { return engine::make<ExplosionNode>(); }

    /// Shows the node, and hides it again when the burst is over.
    void runAnimation();

private:
    void onAssignMember(engine::Members& members) override;
    void flash();
    void scatterStars();

    engine::Node* container_ = nullptr;
    engine::Sprite* backgroundSprite_ = nullptr;
};

}  // namespace korvani
