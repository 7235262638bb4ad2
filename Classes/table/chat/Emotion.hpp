#pragma once

#include "engine/scene/Node.hpp"

namespace korvani {

/// The emotion that bobs over a seat.
class Emotion final : public engine::Node {
public:
    static Emotion* create() { return engine::make<Emotion>(); }

    /// Shows the icon, in place of any that is showing.
    void runAnimation(engine::SpriteFrame* frame);

private:
    void onAssignMember(engine::Members& members) override;

    engine::Sprite* emotion_ = nullptr;
    engine::Sprite* emotionShadow_ = nullptr;
};

}  // namespace korvani
