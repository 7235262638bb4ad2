/*
 * Shows the picture of the current game's name and fits itself to the window once. The sprite's
 * place is noted on loading, before the width changes, and its frame is chosen anew on each entry,
 * so that it follows the current game.
 */
#include "Classes/lobby/tables/TableTitle.hpp"

#include "Classes/lobby/tables/Browsing.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

/// By game.
constexpr std::array Titles{"zone-tienlenmiennam.png", "zone-tienlendemla.png", "zone-maubinh.png",
                            "zone-txt-samloc.png",     "zone-txt-phom.png",     "zone-txt-xito.png"};

}  // namespace

void TableTitle::updateUIUX() {
    // The exchange sets the flag and gives its old value, so only the first call goes on.
    if (std::exchange(fitted_, true))
        return;
    UIUtils::fitUIUX(this);
    TableNode::updateUIUX();
    container_->setSize(size());
    updatePositionX();
}

void TableTitle::onAssignMember(Members& members) {
    members.bind("container", container_);
    members.bind("gameNameSprite", gameName_);
}

void TableTitle::onLoaded() {
    initPercentX({gameName_});
}

void TableTitle::onEnter() {
    gameName_->setFrame(rowOf<const char*>(Titles, Browsing::game(), "blank.png"));
}

}  // namespace korvani
