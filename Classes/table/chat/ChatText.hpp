#pragma once

#include "engine/scene/Node.hpp"

namespace korvani {

/// The speech bubble of a seat. It opens towards the middle of the screen.
class ChatText final : public engine::Node {
public:
    static ChatText* create() { return engine::make<ChatText>(); }

    /// Shows the picture of a line, in place of any that is showing.
    void runAnimation(engine::SpriteFrame* frame);

private:
    void onAssignMember(engine::Members& members) override;

    engine::Sprite* text_ = nullptr;
    engine::Sprite* textBg_ = nullptr;
};

}  // namespace korvani
