/*
 * Runs a star in one of two ways: as a twinkle that can repeat itself, or as a particle thrown out
 * by a burst. The openNode calls prepare a star that starts by itself on entering the stage;
 * refresh then plays one twinkle, whose last step either calls refresh again or removes the star.
 * An explosion drops whatever is running and takes over the same sprite.
 */
#include "Classes/table/effects/StarParticle.hpp"

#include <array>

#include "Classes/ui/Widget.hpp"
#include "engine/base/Random.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::array TwinkleFrames{"white-4.png", "yellow-4.png"};
constexpr float LongestPause = 10;
constexpr float BurstSeconds = 1.75f;

/// Give or take a fifth, so that no two stars are alike.
float roughly(float value) {
    // For 0.5 this gives 0.4 to 0.6.
    return value * random::real(0.8f, 1.2f);
}

/// Four in five are bomb particles.
const char* randomBurstFrame() {
    constexpr std::array Sparkles{"white-4.png", "white-8.png", "yellow-4.png"};
    return random::between(1, 5) == 1 ? random::pick(Sparkles) : "bomb-particle.png";
}

}  // namespace

StarParticle* StarParticle::openNode(Size area, bool repeat, bool delay, bool moveUp) {
    StarParticle* star = openNode(Point{}, repeat, delay, moveUp);
    // The area can still be set here because the place is not picked before the star enters the
    // stage.
    if (star)
        star->setArea(area);
    return star;
}

StarParticle* StarParticle::openNode(Point position, bool repeat, bool delay, bool moveUp) {
    auto* star = GReaderUtils::openNode<StarParticle>("sprite/StarParticle");
    if (!star)
        return nullptr;
    star->setRepeat(repeat);
    star->setDelay(delay);
    star->setMoveUp(moveUp);
    star->setDirectPosition(position);
    // Set here alone, so a star from create() waits for a call of refresh or explosion.
    star->autoStart_ = true;
    return star;
}

void StarParticle::scatter(Node* area, int fewest, int most) {
    area->removeAllChildren();
    for (int stars = random::between(fewest, most); stars > 0; --stars)
        area->addChild(openNode(area->size(), true, true, true));
}

void StarParticle::onEnter() {
    // A star that enters the stage again starts over with a new place and pause.
    if (autoStart_)
        refresh();
}

void StarParticle::refresh() {
    stopActions();
    setFrame(random::pick(TwinkleFrames));
    setPosition(nextPlace());
    setVisible(false);
    setOpacity(100);
    setScale(0);
    // Drawn anew for each twinkle, which keeps the stars of a group out of step.
    const float pause = delay_ ? random::real(0, LongestPause) : 0;
    // The star is hidden during the pause. The closing call is what keeps a repeating star going,
    // so stopping its actions ends the loop.
    run(act::sequence({act::delay(pause), act::show(), act::paced(twinkle(), act::pace::Sparkle), act::hide(),
                       act::call([this] { repeat_ ? refresh() : removeFromParent(); })}));
}

Point StarParticle::nextPlace() const {
    // An area with either side at zero counts as not set.
    if (area_.width == 0 || area_.height == 0)
        return directPosition_;
    return {random::real(0, area_.width), random::real(0, area_.height)};
}

Action* StarParticle::twinkle() const {
    // The turn spans both phases: a quick flare of about 0.1 seconds, then a wane of about 0.5 in
    // which the star shrinks, dims and may rise. As refresh leaves the rotation alone, the turns
    // add up.
    const float flare = roughly(0.1f);
    const float wane = roughly(0.5f);
    const float turn = roughly(random::between(0, 1) ? -90 : 90);
    // A star 50 high rises by 15 give or take a fifth, so 12 to 18.
    const float rise = moveUp_ ? roughly(size().height * 0.3f) : 0;
    return act::together(
        {act::rotateBy(flare + wane, turn),
         act::sequence({act::together({act::scaleTo(flare, roughly(1.5f)), act::fadeIn(flare)}),
                        act::together({act::scaleTo(wane, roughly(0.5f)), act::moveBy(wane, {0, rise}),
                                       act::fadeTo(wane, 50)})})});
}

void StarParticle::explosion(Point offset) {
    stopActions();
    setFrame(randomBurstFrame());
    setOpacity(Opaque);
    setPosition({});
    // From 360 to 1080 degrees in steps of 7.2: a draw of 25 gives 360 + 180 = 540.
    const float angle = 360 + 720 * random::between(0, 100) / 100.0f;
    run(act::together(
        {act::fadeOut(BurstSeconds), act::moveBy(BurstSeconds, offset), act::rotateTo(BurstSeconds, angle)}));
}

}  // namespace korvani
