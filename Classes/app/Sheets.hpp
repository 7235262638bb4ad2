#pragma once

#include <array>

namespace korvani {

/// The sprite sheets that the splash loads, in that order. Each is a texture archive and a frame list.
constexpr std::array SheetNames{"avatar",  "backgrounds", "buttons", "cards",     "effect", "icons",
                                "maubinh", "others",      "score",   "particles", "size",   "texts",
                                "tienlen", "samloc",      "phom",    "xito",      "chat"};

}  // namespace korvani
