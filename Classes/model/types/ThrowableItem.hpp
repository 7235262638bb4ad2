#pragma once

#include <string>

namespace korvani {

/// What one player can throw at another. Travels as "thingToThrough".
enum class ThrowableItem { Tomato, Egg };

/// An unknown item is shown as a tomato.
namespace ThrowableItemHelper {

inline std::string getName(ThrowableItem item) {
    return item == ThrowableItem::Egg ? "egg" : "tomato";
}

inline std::string getFrameName(ThrowableItem item) {
    return getName(item) + ".png";
}

inline std::string getSmashFrameName(ThrowableItem item) {
    return getName(item) + "_smash.png";
}

}  // namespace ThrowableItemHelper

}  // namespace korvani
