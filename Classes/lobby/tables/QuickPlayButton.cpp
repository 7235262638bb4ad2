/*
 * Sends a quick-join request from within the wait for a seat, reading the game and room only when
 * the request goes out.
 */
#include "Classes/lobby/tables/QuickPlayButton.hpp"

#include "Classes/lobby/tables/Browsing.hpp"
#include "Classes/lobby/tables/TableWait.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/ui/SoundManager.hpp"

namespace korvani {

void QuickPlayButton::onClicked() {
    playSound(SoundId::ButtonClick);
    TableWait::forSeat(
        [] { TableManager::getInstance()->requestQuickJoin(Browsing::game(), Browsing::room()); });
}

}  // namespace korvani
