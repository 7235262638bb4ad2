#pragma once

#include "engine/scene/Node.hpp"

namespace korvani {

/// The grid of the invite dialog, which shows its cells as it fills them.
class GamersNode final : public engine::Node {
public:
    static GamersNode* create() { return engine::make<GamersNode>(); }

private:
    void onLoaded() override {
        for (Node* cell : children())
            cell->setVisible(false);
    }
};

}  // namespace korvani
