#pragma once

#include <string>

namespace korvani {

/// What the player is told of a result code, with the number filled in where the message has one.
std::string codeMessage(int code);

}  // namespace korvani
