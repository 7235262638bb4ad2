#include "Classes/lobby/scenes/BaseScene.hpp"

#include "Classes/app/CheatManager.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

/// Long enough for the screen that went, and the last frames that showed it, to be gone.
constexpr double SecondsBeforeForgettingSheets = 1;

}  // namespace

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

void BaseScene::onEntered() {
    invokeEndEnterTransitionCallbacks();
    // The sheets of the screen that went are read again if a screen shows them later.
    mainloop::postAfter(SecondsBeforeForgettingSheets, frames::releaseUnused);
}

}  // namespace korvani
