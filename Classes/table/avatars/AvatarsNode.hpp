#pragma once

#include "Classes/model/GamerManager.hpp"
#include "Classes/table/avatars/SelectAvatar.hpp"

namespace korvani {

/// The grid of the avatar chooser. Its cells offer the local player the built-in pictures, from 1 up.
class AvatarsNode final : public engine::Node {
public:
    static AvatarsNode* create() { return engine::make<AvatarsNode>(); }

private:
    void onLoaded() override {
        int number = 0;
        for (Node* child : children()) {
            if (auto* cell = dynamic_cast<AvatarNode::Select*>(child)) {
                cell->setTag(++number);
                cell->setGamer(GamerManager::getInstance()->me());
                cell->updateUI();
            }
        }
    }
};

}  // namespace korvani
