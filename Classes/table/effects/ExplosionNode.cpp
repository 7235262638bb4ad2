/*
 * Plays a one-shot burst in which a background picture swells and fades while the stars in a
 * container fly apart. Both parts start together, and the end of the background's scaling hides
 * the whole node.
 */
#include "Classes/table/effects/ExplosionNode.hpp"

#include "Classes/table/effects/StarParticle.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/base/Random.hpp"

namespace korvani {

using namespace engine;

void ExplosionNode::onAssignMember(Members& members) {
    members.bind("container", container_);
    members.bind("backgroundSprite", backgroundSprite_);
}

void ExplosionNode::runAnimation() {
    stopActions();
    setVisible(true);
    flash();
    scatterStars();
}

void ExplosionNode::flash() {
    // A replay within 1.75 seconds would otherwise keep the earlier hiding call, which would cut
    // the new burst short.
    backgroundSprite_->stopActions();
    backgroundSprite_->setOpacity(0);
    backgroundSprite_->setScale(0);
    backgroundSprite_->run(act::sequence({act::fadeIn(0.25f), act::delay(1), act::fadeOut(0.5f)}));
    // Both sequences last 1.75 seconds (0.25 + 1 + 0.5), as long as a star's flight, so hiding the
    // node cuts nothing off.
    backgroundSprite_->run(act::sequence({act::scaleTo(0.25f, 1), act::scaleTo(1, 1.25f),
                                          act::scaleTo(0.5f, 2), act::call([this] { setVisible(false); })}));
}

void ExplosionNode::scatterStars() {
    // For a height of 200 the two axes get separate whole numbers from -300 to 300.
    const int reach = static_cast<int>(1.5f * size().height);
    const auto distance = [reach] { return static_cast<float>(random::between(-reach, reach)); };
    for (Node* child : container_->children()) {
        if (auto* star = dynamic_cast<StarParticle*>(child))
            star->explosion({distance(), distance()});
    }
}

}  // namespace korvani
