#pragma once

namespace korvani {

/// The number in the picture's name, "background-%d.png".
enum class BackgroundType { CommonRoom = 0, RichRoom = 2, SuperRichRoom = 3 };

}  // namespace korvani
