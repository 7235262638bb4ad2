#pragma once

namespace korvani {

/// The state of a tab of the table list.
enum class TableButtonState { Normal, Selected };

}  // namespace korvani
