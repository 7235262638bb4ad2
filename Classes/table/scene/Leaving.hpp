#pragma once

namespace korvani {

class GamerInfo;

/// The ways from a table back to the table list.
namespace Leaving {

/// The player wants to go: at once between hands, and otherwise after a warning.
void ask();

/// The host has had `gamer` removed, who may be the local player.
void onKicked(GamerInfo* gamer);

}  // namespace Leaving
}  // namespace korvani
