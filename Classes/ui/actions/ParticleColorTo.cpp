#include "Classes/ui/actions/ParticleColorTo.hpp"

#include "engine/render/ParticleSystem.hpp"

namespace korvani {

void ParticleColorTo::onBegin() {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(&target()))
        from_ = system->style().startColor;
}

void ParticleColorTo::update(float progress) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(&target()))
        system->style().startColor = system->style().endColor = mix(from_, to_, progress);
}

}  // namespace korvani
