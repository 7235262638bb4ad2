/*
 * Simulates and draws short-lived pictures. Each update ages the particles, drops the expired ones
 * and only then emits, so the places they leave are filled in the same step. Motion, size and
 * colour are worked out from a particle's age when it is drawn, so nothing but the age changes
 * between frames.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/base/Random.hpp"
#include "engine/layout/Attributes.hpp"

namespace engine {
namespace {

// Gives a value within `variance` on either side: 90 with a variance of 180 ranges from -90 to
// 270.
float sample(Varied varied) {
    return varied.value + varied.variance * random::real(-1, 1);
}

Varied readVaried(const Attributes& attributes, const std::string& name, Varied fallback) {
    return {attributes.number(name, fallback.value), attributes.number(name + "Variance", fallback.variance)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style) : style_(std::move(style)) {
    startUpdates();
}

void ParticleSystem::restart() {
    particles_.clear();
    emitting_ = true;
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_)
        particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // A stream pauses while the node is not shown, but a burst goes off regardless. Removal waits
    // until emission has ended and the last particle has expired.
    if (emitting_ && (style_.burst || isShown()))
        emit(seconds);
    else if (!emitting_ && particles_.empty() && style_.removeWhenDone)
        removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    const float room = static_cast<float>(style_.count) - static_cast<float>(particles_.size());
    // The fraction of a particle left over is carried to the next step: 30 particles with a life
    // of 1 second owe 0.5 after a sixtieth of a second, so one is born every second frame. The
    // limit of `room` keeps a full system from saving up a backlog.
    owed_ = style_.burst ? room : std::min(room, owed_ + seconds * style_.count / style_.life.value);
    // A burst switches itself off after this one round.
    emitting_ = !style_.burst;
    for (; owed_ >= 1; --owed_) {
        const float angle = radians(sample(style_.direction));
        particles_.push_back({.birthplace = style_.trail ? toWorld({}) : Point{},
                              .velocity = Point{std::cos(angle), std::sin(angle)} * sample(style_.speed),
                              .spin = sample(style_.spin),
                              .life = std::max(sample(style_.life), TimeTolerance),
                              .startColor = style_.startColor,
                              .endColor = style_.endColor});
    }
}

void ParticleSystem::draw(Canvas& canvas, const Transform& world, float opacity) {
    if (!style_.frame)
        return;
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float side = mix(style_.startSize, style_.endSize, age / particle.life);
        // The path is computed afresh from the birthplace, so it does not depend on the frame
        // rate.
        const Point place = particle.birthplace + particle.velocity * age + style_.gravity * (age * age / 2);
        const Transform own = Transform::placing({0.5f, 0.5f}, place, {side, side}, particle.spin * age);
        Rgba tint = mix(particle.startColor, particle.endColor, age / particle.life);
        tint.alpha *= opacity;
        // Particles of a trail were born in world coordinates, so applying `world` again would
        // move them twice.
        canvas.picture(style_.trail ? own : world * own, {{}, {1, 1}}, *style_.frame, tint, style_.blend);
    }
}

void ParticleSystem::readAttributes(const Attributes& attributes) {
    Node::readAttributes(attributes);
    style_.frame = attributes.frame("frame");
    style_.count = attributes.integer("count", style_.count);
    style_.burst = attributes.flag("burst", style_.burst);
    style_.trail = attributes.flag("trail", style_.trail);
    style_.life = readVaried(attributes, "life", style_.life);
    style_.speed = readVaried(attributes, "speed", style_.speed);
    style_.direction = readVaried(attributes, "direction", style_.direction);
    style_.spin = readVaried(attributes, "spin", style_.spin);
    style_.gravity = attributes.pair("gravity", style_.gravity);
    style_.startSize = attributes.number("startSize", style_.startSize);
    // Falls back to the start size just read, so a layout that gives only `startSize` gets
    // particles of constant size.
    style_.endSize = attributes.number("endSize", style_.startSize);
    style_.startColor = Rgba::of(color());
    style_.endColor = Rgba::of(color(), attributes.number("endOpacity", Opaque) / Opaque);
    style_.blend = attributes.flag("additive", false) ? Blend::Additive : Blend::Normal;
}

}  // namespace engine
