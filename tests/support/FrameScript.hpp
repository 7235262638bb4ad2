#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/model/types/GameType.hpp"

namespace korvani::test {

/// A frame of the server as text, which need not be JSON.
struct RawFrame {
    unsigned char module = 0;
    unsigned char event = 0;
    std::string json;
};

/// The scripts of tests/fuzz/seeds, in the order of their names.
std::vector<std::string> fuzzSeeds();

GameType gameOf(std::string_view script);
std::vector<RawFrame> framesOf(std::string_view script);

/// Seats the client at table 7 of the first room of a game and feeds it frames. The first line of `script`
/// is the game's module code, and each other line a frame: "MODULE EVENT JSON". Any bytes will do.
///
/// Returns the events that each frame raised.
std::vector<std::string> playFrameScript(std::string_view script);

}  // namespace korvani::test
