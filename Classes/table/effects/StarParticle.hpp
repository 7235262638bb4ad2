#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/render/Sprite.hpp"

namespace korvani {

/// One twinkling star, or one particle of a burst.
class StarParticle final : public zk::Unpausable<engine::Sprite> {
public:
    static StarParticle* create() { return engine::make<StarParticle>(); }

    /// A star that twinkles somewhere in `area` as soon as it is on stage. Null without its layout.
    static StarParticle* openNode(engine::Size area, bool repeat, bool delay, bool moveUp);
    /// The same at one place.
    static StarParticle* openNode(engine::Point position, bool repeat, bool delay, bool moveUp);
    /// Replaces the children of `area` by from `fewest` to `most` stars, which rise and twinkle for ever.
    static void scatter(engine::Node* area, int fewest, int most);

    void setArea(engine::Size area) { area_ = area; }
    void setDirectPosition(engine::Point position) { directPosition_ = position; }
    /// A star that does not repeat leaves its parent after one twinkle.
    void setRepeat(bool repeat) { repeat_ = repeat; }
    /// Whether each twinkle comes after a random pause.
    void setDelay(bool delay) { delay_ = delay; }
    void setMoveUp(bool moveUp) { moveUp_ = moveUp; }

    /// Begins a new twinkle.
    void refresh();
    /// Flies from the parent's origin by `offset`, spinning and fading.
    void explosion(engine::Point offset);

private:
    void onEnter() override;
    engine::Point nextPlace() const;
    engine::Action* twinkle() const;

    engine::Size area_;
    engine::Point directPosition_;
    bool repeat_ = false;
    bool delay_ = false;
    bool moveUp_ = false;
    bool autoStart_ = false;
};

}  // namespace korvani
