#pragma once

#include "engine/render/Canvas.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

/// A quantity that each particle draws anew: `value`, give or take `variance`.
struct Varied {
    float value = 0;
    float variance = 0;
};

struct ParticleStyle {
    Ptr<SpriteFrame> frame;
    /// How many are alive at once.
    int count = 30;
    /// All at once and no more, instead of a steady stream.
    bool burst = false;
    /// Particles stay where they were born when the emitter moves on.
    bool trail = false;
    bool removeWhenDone = false;
    Varied life{1};
    Varied speed{20};
    /// Degrees, anticlockwise from the right.
    Varied direction{90, 180};
    /// Degrees a second.
    Varied spin;
    Point gravity;
    float startSize = 8;
    float endSize = 8;
    Rgba startColor;
    Rgba endColor;
    Blend blend = Blend::Normal;
};

/// Emits small pictures from its origin, from the moment it runs.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleStyle style = {});

    /// Changes apply to the particles born after them.
    ParticleStyle& style() { return style_; }

    /// Those alive live out their time.
    void stopEmitting() { emitting_ = false; }
    /// Drops those alive and emits afresh.
    void restart();

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
    void readAttributes(const Attributes& attributes) override;

private:
    struct Particle {
        Point birthplace;
        Point velocity;
        float spin;
        float life;
        Rgba startColor;
        Rgba endColor;
        float age = 0;
    };

    void emit(float seconds);

    ParticleStyle style_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float owed_ = 0;
};

}  // namespace engine
