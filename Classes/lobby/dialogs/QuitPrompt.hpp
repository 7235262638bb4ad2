#pragma once

namespace korvani {

/// The back key of a screen that has nothing behind it: asks the player, and ends the program on Yes.
void askToQuit();

}  // namespace korvani
