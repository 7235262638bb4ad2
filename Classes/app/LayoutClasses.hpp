#pragma once

namespace korvani {

/// Lets layout files name the game's classes. A class that only one widget's layout names is registered by
/// that widget's `create()` instead.
void registerLayoutClasses();

}  // namespace korvani
