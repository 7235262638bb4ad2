#pragma once

#include <string>

#include "Classes/model/types/ThrowableItem.hpp"
#include "engine/base/Geometry.hpp"

namespace korvani {

class GamerInfo;

/// What the players of a table say to each other, and throw.
namespace TableTalk {

/// Turns a buzz, an emotion or a quick-chat line into its sound and its event. Other texts are ignored.
void route(GamerInfo* sender, const std::string& text);

const char* pickBuzzPhrase();

/// Lobs the item between two world points, over all else on screen.
void throwItem(ThrowableItem item, engine::Point from, engine::Point to);

}  // namespace TableTalk
}  // namespace korvani
