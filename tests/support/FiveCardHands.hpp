#pragma once

#include "Classes/rules/Group.hpp"

namespace support {

/// Calls `visit` with each of the 2,598,960 hands of five cards.
template <class Visitor>
void forEachFiveCardHand(Visitor visit, korvani::Group held = {}, int nextId = 0) {
    for (int id = nextId; id < korvani::Card::Count; ++id) {
        held.add(korvani::Card(id));
        if (held.getSize() == 5)
            visit(held);
        else
            forEachFiveCardHand(visit, held, id + 1);
        held.remove(korvani::Card(id));
    }
}

}  // namespace support
