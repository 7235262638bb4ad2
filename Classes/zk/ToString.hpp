#pragma once

#include <string>
#include <type_traits>

namespace zk {

/// Joins texts and whole numbers, the numbers in decimal.
template <class... Pieces>
std::string toString(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_integral_v<Piece>)
            text += std::to_string(piece);
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

}  // namespace zk
