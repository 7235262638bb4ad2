#pragma once

#include <memory>

#include "engine/action/Action.hpp"
#include "engine/base/Geometry.hpp"

namespace korvani {

/// Jolts a node by up to its strength, in points, every frame, and then puts it back.
class EarthQuake final : public engine::Copyable<EarthQuake> {
public:
    EarthQuake(float seconds, float strengthX, float strengthY)
        : Copyable(seconds), strengthX_(strengthX), strengthY_(strengthY) {}

    static EarthQuake* create(float seconds, float strengthX, float strengthY) {
        return engine::make<EarthQuake>(seconds, strengthX, strengthY);
    }
    static EarthQuake* create(float seconds, float strength) { return create(seconds, strength, strength); }

private:
    void onBegin() override;
    void update(float progress) override;
    void onEnd() override;

    float strengthX_;
    float strengthY_;
    /// Shared by all the quakes that are shaking one node.
    std::shared_ptr<const engine::Point> startPosition_;
};

/// A random number from `low` up to, but not including, `high`.
float fgRangeRand(float low, float high);

}  // namespace korvani
