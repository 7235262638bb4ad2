#pragma once

#include "Classes/lobby/scenes/BaseScene.hpp"

namespace korvani {

/// The splash stays at least this many seconds.
constexpr float LoadingTime = 2;

/// The first screen. It loads the sprite sheets, builds the table list ahead of time, and opens the login.
class SplashScene : public BaseScene {
public:
    static SplashScene* create();
    /// Null when the layout cannot be read.
    static SplashScene* openScene();

private:
    class Impl;
};

}  // namespace korvani
