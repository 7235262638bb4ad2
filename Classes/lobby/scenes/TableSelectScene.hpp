#pragma once

#include "Classes/lobby/scenes/BaseScene.hpp"
#include "Classes/model/types/GameType.hpp"

namespace korvani {

/// The tables of one game. There is one such screen, kept for as long as the process runs, and it answers
/// joins, kicks, rewards and the loss of the connection whichever screen the player is on.
class TableSelectScene : public BaseScene {
public:
    static TableSelectScene* create();

    /// Makes `game` the current one. The caller runs the screen; with `wait` it then reloads the chosen room
    /// behind a spinner. The first call builds it from the rows that `UIContainer` holds by then.
    static TableSelectScene* openScene(GameType game, bool wait);

private:
    class Impl;
};

}  // namespace korvani
