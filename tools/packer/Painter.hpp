#pragma once

#include "engine/storage/Image.hpp"
#include "tools/packer/Picture.hpp"

namespace packer {

/// Draws the picture with `scale` pixels to the point. Throws ArtError.
engine::Image paint(const Picture& picture, int scale);

}  // namespace packer
