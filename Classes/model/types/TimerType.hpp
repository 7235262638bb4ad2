#pragma once

#include <array>

#include "Classes/model/types/EnumTable.hpp"

namespace korvani {

/// How long a turn lasts.
enum class TimerType { Seconds10, Seconds15, Seconds30, Seconds60 };

namespace TimerTypeHelper {

constexpr std::array<TimerType, 4> getTypes() {
    using enum TimerType;
    return {Seconds10, Seconds15, Seconds30, Seconds60};
}

/// In seconds; 0 for an unknown type.
constexpr int getValue(TimerType type) {
    return rowOf(std::array{10, 15, 30, 60}, type);
}

}  // namespace TimerTypeHelper

}  // namespace korvani
