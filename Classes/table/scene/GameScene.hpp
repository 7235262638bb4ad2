#pragma once

#include "Classes/lobby/scenes/BaseScene.hpp"

namespace korvani {

/// The screen of a joined table: its heading, the board of the current game, and what passes between the
/// players whatever the game.
class GameScene : public BaseScene {
public:
    static GameScene* create();

    /// With `reconnect` the table rebuilds itself from the players' records once it is on screen. Never
    /// null: if the layout cannot be read the scene is empty, and the back key still leaves it.
    static GameScene* openScene(bool reconnect);

protected:
    engine::Scene* getTransition(engine::Scene* scene) override;
    void onKeyBack() override { onBackClicked(); }
    void onEntered() override;

    static void onBackClicked();

private:
    class Impl;

    bool reconnect_ = false;
};

}  // namespace korvani
