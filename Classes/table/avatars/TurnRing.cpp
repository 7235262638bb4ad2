/*
 * Shows the time of a turn as a ring that empties while a sparkle travels round with it. bind has
 * to run first, because the ring is built from the bound timeCircle_ at the first start. Every
 * start clears the previous run, so turns can follow one another directly.
 */
#include "Classes/table/avatars/TurnRing.hpp"

#include "Classes/table/effects/Countdown.hpp"
#include "Classes/ui/NonePausable.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr Color SparkleColor{148, 33, 146};
/// Brings the container's bottom left corner, where the sparkle sits, to the top.
constexpr float SparkleStart = 135;

}  // namespace

void TurnRing::bind(Members& members) {
    members.bind("timeCircle", timeCircle_);
    members.bind("starsContainer", starsContainer_);
    members.bind("particle", particle_);
}

void TurnRing::start(float seconds) {
    if (!ring_)
        makeRing();
    stop();
    runRing(seconds);
    runSparkle(seconds);
}

void TurnRing::stop() {
    // ring_ is null until the first start, hence the check.
    for (Node* part : std::initializer_list<Node*>{ring_, timeCircle_, starsContainer_}) {
        if (part) {
            part->stopActionsDeep();
            part->setVisible(false);
        }
    }
}

void TurnRing::makeRing() {
    ring_ = ProgressTimerEx::create(timeCircle_);
    ring_->setKind(ProgressTimer::Kind::Radial);
    // Mirrored, it empties clockwise.
    ring_->setScale({-1, 1});
    // The ring becomes a sibling of timeCircle_, which serves as its source and is itself hidden
    // by stop.
    timeCircle_->parent()->addChild(ring_);
}

void TurnRing::runRing(float seconds) {
    ring_->setVisible(true);
    ring_->setPercentage(100);
    ring_->setColor(colors::Green);
    // The emptying and the colour change are separate actions that run side by side.
    ring_->run(countdown::paced(act::progressFromTo(seconds, 100, 0)));
    ring_->run(countdown::tints(seconds));
}

void TurnRing::runSparkle(float seconds) {
    particle_->style().startColor = particle_->style().endColor = Rgba::of(SparkleColor);
    particle_->setPosition({});
    particle_->restart();
    starsContainer_->setRotation(SparkleStart);
    starsContainer_->setVisible(true);
    // One full turn brings the sparkle from 135 to 495 degrees, the place where it began. It is
    // then hidden and the particles stop.
    starsContainer_->run(act::sequence(
        {act::rotateBy(seconds, 360), act::hide(), act::call([this] { particle_->stopEmitting(); })}));
}

}  // namespace korvani
