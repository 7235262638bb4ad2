/*
 * Sizes each new scene to the window and numbers it from one process-wide counter that starts at
 * 1.
 */
#include "engine/scene/Scene.hpp"

#include "engine/scene/Director.hpp"

namespace engine {

Scene::Scene() {
    static std::uint64_t scenes = 0;
    serial_ = ++scenes;
    setSize(windowSize());
}

Scene* Scene::withTransition(Transition transition, float seconds) {
    transition_ = seconds > 0 ? transition : Transition::None;
    transitionSeconds_ = seconds;
    return this;
}

}  // namespace engine
