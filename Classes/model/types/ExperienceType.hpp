#pragma once

namespace korvani {

/// A player's level, in stars.
enum class ExperienceType { NoStar, OneStar, TwoStars, ThreeStars, FourStars, FiveStars };

}  // namespace korvani
