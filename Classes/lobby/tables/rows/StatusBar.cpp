/*
 * Draws a table's seats as slices laid over one another with a label in the middle. The setters
 * clamp and store their counts, and nothing changes on screen until `updateUIUX`.
 */
#include "Classes/lobby/tables/rows/StatusBar.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void StatusBar::setSize(int players) {
    players_ = std::clamp(players, MinTablePlayer, MaxTablePlayer);
}

void StatusBar::setMaxSize(int seats) {
    seats_ = std::clamp(seats, RequireTableSize, MaxTablePlayer);
}

void StatusBar::setMaxConfigSize(int seats) {
    mostSeats_ = std::clamp(seats, RequireTableSize, MaxTablePlayer);
}

void StatusBar::updateUIUX() {
    // Five players at a table of four seats are shown as 5/5.
    seats_ = std::max(players_, seats_);
    const float cell = size().width / MaxTablePlayer;
    // With a width of 120 and at most 4 seats, a cell is 20 wide and bars start at (120 - 80) / 2
    // = 20. A table of 2 seats gets a border 40 wide and its label at 40.
    const float left = (size().width - cell * mostSeats_) / 2;
    for (NineSlice* bar : {background_, taken_, full_, border_}) {
        bar->setSize({cell * (bar == taken_ ? players_ : seats_), size().height});
        bar->setX(left);
    }
    full_->setVisible(players_ == seats_);
    taken_->setVisible(players_ != seats_);
    label_->setText(format("%d/%d", players_, seats_));
    label_->setX(left + cell * seats_ / 2);
}

void StatusBar::onAssignMember(Members& members) {
    members.bind("barBackground", background_);
    members.bind("barStatus", taken_);
    members.bind("barStatusFull", full_);
    members.bind("barBorder", border_);
    members.bind("barLabel", label_);
}

}  // namespace korvani
