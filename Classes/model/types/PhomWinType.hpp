#pragma once

namespace korvani {

/// How a hand of Phom ended: by one of the four kinds of "u", or by counting.
enum class PhomWinType { UNormal, UTron, UKhan, UDen, Normal };

}  // namespace korvani
