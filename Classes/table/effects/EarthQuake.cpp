/*
 * Moves the target to a new random offset at each update, measured from a fixed resting place, and
 * returns it there at the end.
 */
#include "Classes/table/effects/EarthQuake.hpp"

#include <map>

#include "engine/base/Random.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

using namespace engine;

namespace {

/// Where the node stands when it is not shaking: a quake that joins another finds it displaced.
std::shared_ptr<const Point> restingPlaceOf(const Node& node) {
    // Weak pointers let an entry expire with the last quake that holds its place. If a node at
    // (100, 50) has been jolted to (103, 48) when a second quake begins, that quake still gets
    // (100, 50).
    static std::map<const Node*, std::weak_ptr<const Point>> shaking;
    std::erase_if(shaking, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<const Point> place = shaking[&node].lock();
    if (!place)
        shaking[&node] = place = std::make_shared<const Point>(node.position());
    return place;
}

}  // namespace

void EarthQuake::onBegin() {
    startPosition_ = restingPlaceOf(target());
}

void EarthQuake::update(float) {
    // Added to the resting place and not to the present position, so the jolts never add up to a
    // drift.
    const Point jolt{fgRangeRand(-strengthX_, strengthX_), fgRangeRand(-strengthY_, strengthY_)};
    target().setPosition(*startPosition_ + jolt);
}

void EarthQuake::onEnd() {
    target().setPosition(*startPosition_);
    // Gives up this quake's share, so that a later quake can record a new place.
    startPosition_.reset();
}

float fgRangeRand(float low, float high) {
    return random::real(low, high);
}

}  // namespace korvani
