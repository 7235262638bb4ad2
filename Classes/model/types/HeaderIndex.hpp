#pragma once

#include <array>

namespace korvani {

/// The columns of the table list: the table's number, its turn time, its bet and its players.
enum class HeaderIndex { Table, Info, Bet, Status };

namespace HeaderHelper {

constexpr std::array<HeaderIndex, 4> getTypes() {
    using enum HeaderIndex;
    return {Table, Info, Bet, Status};
}

}  // namespace HeaderHelper

}  // namespace korvani
