/*
 * Registers node classes that keep animating under a dialog, each under the name a layout uses for
 * it, so it has to run before such a layout is opened.
 */
#include "Classes/ui/NonePausable.hpp"

#include "Classes/table/cards/CardSpriteEx.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

void NonePausable::initialize() {
    zk::registerLoader<SpriteEx>("SpriteEx");
    zk::registerLoader<LayerColorEx>("LayerColorEx");
    zk::registerLoader<NodeEx>("NodeEx");
    zk::registerLoader<ParticleEx>("ParticleEx");
    zk::registerLoader<LabelEx>("LabelEx");
    zk::registerLoader<ControlButtonEx>("ControlButtonEx");
    zk::registerLoader<CardSpriteEx>("CardSpriteEx");
}

}  // namespace korvani
