#pragma once

#include "Classes/lobby/scenes/BaseScene.hpp"

namespace korvani {

/// The version that the client reports, and that the server may reject.
constexpr int GameVersion = 1;

/// The lobby's main screen: the six games, the daily gift, invitations and the way out.
class HomeScene : public BaseScene {
public:
    static HomeScene* create();
    /// A new screen each time, for the caller to run.
    static HomeScene* openScene();

private:
    class Impl;
};

}  // namespace korvani
