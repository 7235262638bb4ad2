#pragma once

#include "tests/support/Stage.hpp"

namespace korvani::test {

/// Touches the screen without sense, by the engine's chance. Most touches go to a control or a card.
class Monkey {
public:
    struct Manner {
        /// Keeps off the back key, and aims at no button that leaves the screen.
        bool staysOnScreen = false;
    };

    Monkey(Stage& stage, Manner manner) : stage_(stage), manner_(manner) {}

    /// One touch or back key, now and then with some typing or a turn of the wheel.
    void act();

private:
    engine::Point aim() const;
    void useKeyboardAndWheel();

    Stage& stage_;
    Manner manner_;
};

}  // namespace korvani::test
