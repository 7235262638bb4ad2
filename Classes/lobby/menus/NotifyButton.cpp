/*
 * Keeps the number and colours of a button's badge, for derived buttons to set directly or tie to
 * a stored counter.
 */
#include "Classes/lobby/menus/NotifyButton.hpp"

#include "Classes/ui/widgets/CounterSprite.hpp"
#include "engine/layout/Members.hpp"

namespace korvani {

using namespace engine;

void NotifyButton::setBadge(int number, Color background) {
    // A negative count is shown as 0, which hides the badge.
    counter_->setNumber(std::max(number, 0));
    counter_->setNumberColor(colors::White);
    counter_->setBackgroundColor(background);
}

void NotifyButton::followCounter(const zk::ZKEvent<int>& changed, const zk::ZKData<int>& stored,
                                 Color background) {
    setBadge(stored.get(), background);
    changed.listen(this, [this, stored, background](int number) {
        setBadge(number, background);
        // Storing the count lets the next entering start from it, even if no new event has come.
        stored.set(number);
    });
}

void NotifyButton::onAssignMember(Members& members) {
    Button::onAssignMember(members);
    members.bind("counterSprite", counter_);
}

void NotifyButton::onLoaded() {
    addOverlay(counter_);
}

}  // namespace korvani
