#pragma once

#include "Classes/lobby/scenes/BaseScene.hpp"

namespace korvani {

/// Where the player signs in: first on the device, then at the game server. Success opens the home screen.
class LoginScene : public BaseScene {
public:
    static LoginScene* create();

    /// With `reconnect`, and unless `first`, the screen probes the network and opens a new connection once
    /// it has entered. The caller runs it.
    static LoginScene* openScene(bool first, bool reconnect);

    /// The way back here after a logout or a kick: forgets who the local player was, and opens the screen.
    static LoginScene* openSignedOut(bool reconnect);

private:
    class Impl;
};

}  // namespace korvani
