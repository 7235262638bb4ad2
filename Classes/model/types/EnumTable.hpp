#pragma once

#include <array>
#include <cstddef>

namespace korvani {

/// The row of `table` at the enumerator's number. Enumerators come from the wire and from the disk
/// unchecked, so one that has no row gives `fallback`.
template <class Row, std::size_t Rows, class Enum>
constexpr Row rowOf(const std::array<Row, Rows>& table, Enum value, const Row& fallback = {}) {
    const auto index = static_cast<std::size_t>(value);
    return index < Rows ? table[index] : fallback;
}

}  // namespace korvani
