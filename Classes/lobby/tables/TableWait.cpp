/*
 * Opens spinners that hold back their request until they have finished appearing, and that hide on
 * a server event or a lost connection. The seat spinner is told apart from other open dialogs by
 * its name alone.
 */
#include "Classes/lobby/tables/TableWait.hpp"

#include <algorithm>

#include "Classes/model/Events.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "Classes/zk/ZKDialogManager.hpp"

namespace korvani::TableWait {
namespace {

constexpr const char* SeatSpinnerName = "seatSpinner";

WaitingDialog* openSpinner(Request request) {
    WaitingDialog* spinner = WaitingDialog::openDialog();
    event::ServerLostConnect.listen(spinner, &WaitingDialog::hide);
    spinner->addShowEndedCallback([spinner, request = std::move(request)] {
        // The spinner may have been told to hide while it was still appearing, and then its
        // request must not go out.
        if (spinner->isHiding())
            return;
        // A connection lost before the spinner began to listen would bring it no event, so the
        // event is raised here and reaches its own listener too.
        if (!NetworkManager::getInstance()->isConnect())
            event::ServerLostConnect.dispatch();
        else if (request)
            request();
    });
    return spinner;
}

}  // namespace

void forTables(Request request) {
    openSpinner(std::move(request))->hideOn(WaitingEventType::TableData)->show();
}

void forSeat(Request request) {
    WaitingDialog* spinner = openSpinner(std::move(request));
    spinner->setName(SeatSpinnerName);
    spinner->hideOn(WaitingEventType::JoinFailed)->hideOn(WaitingEventType::Joined, openTable)->show();
}

bool isWaitingForSeat() {
    return std::ranges::any_of(
        zk::ZKDialogManager::getInstance()->getDialogs(),
        [](const zk::ZKDialog* dialog) { return dialog->name() == SeatSpinnerName && !dialog->isHiding(); });
}

void openTable() {
    PositionManager::getInstance()->newGame();
    GameScene::openScene(false)->runScene(true);
}

}  // namespace korvani::TableWait
