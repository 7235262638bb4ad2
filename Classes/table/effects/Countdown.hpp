#pragma once

#include "engine/Forward.hpp"

/// How the bar and the rings that count a turn down change, at the pace of a countdown.
namespace korvani::countdown {

/// Runs `action` only at the countdown's steps.
engine::Action* paced(engine::Action* action);
/// From green to yellow by the half of `seconds`, and to red by four fifths of them.
engine::Action* tints(float seconds);

}  // namespace korvani::countdown
