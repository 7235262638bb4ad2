#pragma once

#include <string>

#include "engine/render/Texture.hpp"

/// The pictures, by frame name.
namespace engine::frames {

/// Adds the frames of a ".plist" file and loads its texture. A list is read only once.
void addList(const std::string& file);

void add(const std::string& name, SpriteFrame* frame);
/// Forgets the frame. Whoever still shows it keeps it.
void remove(const std::string& name);

/// Null when there is no such frame.
SpriteFrame* find(const std::string& name);

/// For a frame that must exist: its absence is logged as an error, and null comes back.
SpriteFrame* get(const std::string& name);

/// Lets the graphics card forget each sheet that nothing but this cache holds a frame of, nor the screen
/// shows. A sheet that is drawn again is read again from its file.
void releaseUnused();

}  // namespace engine::frames
