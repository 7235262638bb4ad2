#pragma once

#include "Classes/rules/Group.hpp"

namespace korvani::test {

/// Calls `visit` with each of the 2,598,960 hands of five cards.
template <class Visitor>
void forEachFiveCardHand(Visitor visit, Group held = {}, int nextId = 0) {
    for (int id = nextId; id < Card::Count; ++id) {
        held.add(Card(id));
        if (held.getSize() == 5)
            visit(held);
        else
            forEachFiveCardHand(visit, held, id + 1);
        held.remove(Card(id));
    }
}

}  // namespace korvani::test
