#pragma once

namespace korvani {

/// The style of the card faces. Its number is part of their frame names.
enum class CardUIType { Style0, Style1 };

}  // namespace korvani
