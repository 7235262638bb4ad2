#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvani::test {

/// Seats the client at table 7 of the first room of a game and feeds it frames. The first line of `script`
/// is the game's module code, and each other line a frame: "MODULE EVENT JSON". Any bytes will do.
///
/// Returns the events that each frame raised.
std::vector<std::string> playFrameScript(std::string_view script);

}  // namespace korvani::test
