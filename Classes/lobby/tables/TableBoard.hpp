#pragma once

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

class TableContainer;
class TableTitle;

/// The game's title over its table list, and the place where invitations slide in.
class TableBoard final : public TableNode {
public:
    static TableBoard* create();

private:
    void onAssignMember(engine::Members& members) override;
    void onEnter() override;

    TableContainer* list_ = nullptr;
    TableTitle* title_ = nullptr;
    engine::Node* inviteSlot_ = nullptr;
};

}  // namespace korvani
