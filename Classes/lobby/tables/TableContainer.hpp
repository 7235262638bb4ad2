#pragma once

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

/// The table list: one scrolling list for each room, between the column tabs and the room tabs. It asks for
/// tables through `event::RequestTableData`, and shows those that `TableManager` holds.
class TableContainer : public TableNode {
public:
    static TableContainer* create();

private:
    class Impl;
};

}  // namespace korvani
