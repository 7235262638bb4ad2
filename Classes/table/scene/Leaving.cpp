/*
 * Takes the player from a table back to the lobby, by choice or by a kick. A player who is not in
 * a hand goes at once, while one in a hand gets a refusal or a warning whose dialog waits for the
 * LeftTable event. Both ways end in goToLobby, which differs just in the farewell it is given.
 */
#include "Classes/table/scene/Leaving.hpp"

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "engine/base/Text.hpp"

namespace korvani {

using seating::me;

namespace {

constexpr const char* Title = "Rời khỏi bàn";

void sayLeft() {
    toast("Bạn vừa rời khỏi bàn");
    AdsUtils* ads = AdsUtils::getInstance();
    if (ads->isAvaliableInterstitial())
        ads->showInterstitial();
    // The banner goes whether or not an interstitial was ready.
    ads->hideBanner();
}

void sayKicked() {
    toast("Bạn vừa bị \"kick\" bởi chủ phòng!");
    AdsUtils::getInstance()->hideBanner();
}

void goToLobby(void (*farewell)()) {
    BaseScene* lobby = TableSelectScene::openScene(GameTypeManager::getInstance()->getType(), true);
    // Added before the scene runs, so that the farewell comes once the lobby has finished entering
    // and its toast is seen there.
    lobby->addEndEnterTransitionCallback(farewell);
    lobby->runScene(true);
}

/// The dialog stays until the server has let the player go.
void warn(const std::string& message) {
    NotifyDialog* dialog = NotifyDialog::openDialog(Title, message);
    // Yes merely sends the request; leaving and closing are left to the listener below.
    dialog->setVisible(NotifyDialog::Button::Yes,
                       [](DialogBase*) { PositionManager::getInstance()->requestLeftTable(); });
    dialog->setVisible(NotifyDialog::Button::No, &DialogBase::hide);
    event::LeftTable.listen(dialog, [dialog](const GamerInfo* gamer) {
        // The event also tells of other players who leave, and they must not move this one.
        if (gamer != me())
            return;
        goToLobby(sayLeft);
        dialog->hide();
    });
    dialog->show();
}

}  // namespace

void Leaving::ask() {
    // The order matters: Phom refuses during a hand whatever the rank, so the rank is looked at
    // for the other games alone. There a player with a rank is asked to wait for the winnings, and
    // one without is warned of losing.
    if (!me()->isPlaying()) {
        PositionManager::getInstance()->requestLeftTable();
        goToLobby(sayLeft);
    } else if (GameTypeManager::getInstance()->getType() == GameType::Phom) {
        NotifyDialog::openDialog(Title, "Không cho phép rời khỏi bàn")->show();
    } else if (me()->getRank() != WinnerRank::None) {
        warn("Bạn vui lòng đợi hết ván để nhận tiền thắng!");
    } else {
        warn("Bạn sẽ bị xử thua");
    }
}

void Leaving::onKicked(GamerInfo* gamer) {
    // Sent for whoever was kicked, before the local player is told apart, so listeners hear of a
    // kick as they do of a leaving.
    event::LeftTable.dispatch(gamer);
    if (gamer == me())
        goToLobby(sayKicked);
    else if (gamer)
        toast(engine::format("%s đã bị kick", UIUtils::shownName(*gamer).c_str()));
}

}  // namespace korvani
