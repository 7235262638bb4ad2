#pragma once

#include <array>

#include "Classes/model/types/ExperienceType.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// A player's level: up to five stars, centred on an arc. A star's rotation is its place on the arc.
class StarsNode : public engine::Node {
public:
    class Advance;

    static StarsNode* create() { return engine::make<StarsNode>(); }

    void updateStars(ExperienceType level);

    /// The degrees from one star to the next.
    virtual float getDeltaRotation() const { return 20; }

private:
    static constexpr std::size_t StarCount = 5;

    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;

    std::array<engine::Sprite*, StarCount> stars_{};
    std::array<float, StarCount> layoutRotations_{};
};

/// The flatter arc of a seat.
class StarsNode::Advance final : public StarsNode {
public:
    static Advance* create() { return engine::make<Advance>(); }

    float getDeltaRotation() const override { return 14; }
};

}  // namespace korvani
