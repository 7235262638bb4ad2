#pragma once

#include <map>
#include <string>

#include "server/games/Dealer.hpp"

namespace korvani::test {

/// Takes the luck out of a deal. Only a hand that a test has written out in full can be an instant win, a
/// special hand of Mau binh or one that makes a computer player declare Sam.
class StackedDealer {
public:
    /// Cards by seat, as in {{1, "3s 4s 2h"}}, for the next deal only. They come first in the hand, in
    /// that order, and chance fills it up. Seat 0 is the pile that is left, from the top.
    void stack(const std::map<int, std::string>& hands);

    server::Cards operator()(const server::Table& table);

    static constexpr int Pile = 0;

private:
    std::map<int, server::Cards> stacked_;
};

}  // namespace korvani::test
