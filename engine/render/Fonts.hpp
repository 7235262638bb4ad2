#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.hpp"

/// Measures and rasterises single lines of text. A font is named by its file, less ".ttf".
namespace engine::fonts {

/// The size in points of one line, whatever the resolution of the window.
Size measure(const std::string& font, float size, const std::string& line);

/// Whether the font has a letter for every character of `text`. One that it lacks would be drawn as a box.
bool draws(const std::string& font, std::string_view text);

/// The line in white, its frame measured in pixels; `outline` thickens the letters by that many. Lines
/// share textures, each of which lives as long as one of its lines is held. Null for an empty line.
SpriteFrame* rasterise(const std::string& font, int pixelSize, int outline, const std::string& line);

}  // namespace engine::fonts
