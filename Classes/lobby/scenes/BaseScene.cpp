#include "Classes/lobby/scenes/BaseScene.hpp"

#include "Classes/app/CheatManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

void BaseScene::runScene(bool animated) {
    auto* scene = make<Scene>();
    scene->addChild(this);
    director().runScene(animated && director().runningScene() ? getTransition(scene) : scene);
}

BaseScene* BaseScene::clearTransitionAction() {
    entered_.clear();
    leaving_.clear();
    return this;
}

void BaseScene::onEnter() {
    keepUntilExit(input().keyReleased.subscribe([this](Key key) {
        if (key == Key::Back && !isPaused())
            onKeyBack();
    }));
    keepUntilExit(input().touchBegan.subscribe(
        [](Point touch) { CheatManager::getInstance()->addTouch(touch.x, touch.y); }));
}

}  // namespace korvani
