#pragma once

#include "engine/Forward.hpp"

namespace korvani {

/// The ring that empties round a seat's picture during its turn, with a sparkle at its end.
class TurnRing {
public:
    /// Takes its parts from the layout of the avatar.
    void bind(engine::Members& members);

    void start(float seconds);
    void stop();

private:
    void makeRing();
    void runRing(float seconds);
    void runSparkle(float seconds);

    engine::Sprite* timeCircle_ = nullptr;
    engine::ProgressTimer* ring_ = nullptr;
    engine::Node* starsContainer_ = nullptr;
    engine::ParticleSystem* particle_ = nullptr;
};

}  // namespace korvani
