/*
 * Registers the loaders of the list and title, binds them from the layout, and offers a slot for
 * invitations on each entrance.
 */
#include "Classes/lobby/tables/TableBoard.hpp"

#include "Classes/lobby/invitations/InviteNode.hpp"
#include "Classes/lobby/tables/TableContainer.hpp"
#include "Classes/lobby/tables/TableTitle.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

TableBoard* TableBoard::create() {
    zk::registerLoader<TableContainer>("TableContainer");
    zk::registerLoader<TableTitle>("TableTitle");
    return make<TableBoard>();
}

void TableBoard::onAssignMember(Members& members) {
    members.bind("tableContainer", list_);
    members.bind("tableTitle", title_);
    members.bind("inviteNode", inviteSlot_);
}

void TableBoard::onEnter() {
    // Laid out first, so the slot is in place before an invitation can use it.
    updateUIUX();
    InviteNode::listen(this, inviteSlot_);
}

}  // namespace korvani
