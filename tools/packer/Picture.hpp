#pragma once

#include <string>
#include <vector>

namespace packer {

/// One frame of a sheet, not yet drawn.
struct Picture {
    /// The source, for error messages.
    std::string file;
    /// The frame's name, with ".png".
    std::string name;
    /// In design points.
    int width = 0;
    int height = 0;
    /// An SVG document that holds the shared definitions too. It may still contain <emoji> elements.
    std::string svg;
};

/// The pictures that the files describe (see docs/art.md), each with the definitions of the "defs.svg"
/// files listed before its own. Throws ArtError, also when two have one name.
std::vector<Picture> readPictures(const std::vector<std::string>& files);

}  // namespace packer
