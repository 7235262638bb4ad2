#pragma once

#include "engine/action/Action.hpp"
#include "engine/base/Color.hpp"

namespace korvani {

/// Takes the colour of a particle system's new particles to another. On any other node it does nothing.
class ParticleColorTo final : public engine::Copyable<ParticleColorTo> {
public:
    ParticleColorTo(float seconds, engine::Rgba to) : Copyable(seconds), to_(to) {}

    static ParticleColorTo* create(float seconds, engine::Rgba to) {
        return engine::make<ParticleColorTo>(seconds, to);
    }

private:
    void onBegin() override;
    void update(float progress) override;

    engine::Rgba from_;
    engine::Rgba to_;
};

}  // namespace korvani
