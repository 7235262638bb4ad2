/*
 * Adds the Sam phase to the play of Tien len. The phase opens with all its players in turn, takes
 * their decisions one by one, and closes by marking who declared. That mark stays on the players
 * and is what `afterPlay` later reads to notice that a Sam has been broken.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Game::SamLoc;

void onPhaseStart(const ServerMessage& notice, TableInfo&) {
    // Nobody waits for another in this phase, so each player in the notice is set in turn at once.
    notice.updateGamers(GamerUpdate::Quietly, [](int, GamerInfo& gamer) { gamer.setInTurn(true); });
    event::StartRaiseSam.dispatch();
}

void onDecision(const zk::ZKEvent<int>* decided, const ServerMessage& notice, TableInfo&) {
    if (!notice.namesSeat())
        return;
    // The records are updated before the event, which carries only the seat number.
    notice.updateGamers(GamerUpdate::Quietly);
    decided->dispatch(notice.seat());
}

void onPhaseEnd(const ServerMessage& notice, TableInfo& table) {
    notice.updateGamers(GamerUpdate::Quietly);
    // With "baoSamPlayerIdx" 2, the player in seat 2 becomes `SamDeclared` and the others
    // `SamDeclined`. If no player is found for it, the pointer is null and all are `SamDeclined`.
    const GamerInfo* const declarer = notice.seatedGamer("baoSamPlayerIdx");
    for (GamerInfo* gamer : table.getGamers()) {
        gamer->setStatusBaoSam(gamer == declarer ? GamerInfo::SamDeclared : GamerInfo::SamDeclined);
        gamer->setIsOnBaoSam(false);
    }
    // The number goes out as received, so it can be `ServerMessage::Absent` when the notice names
    // no declarer.
    event::EndRaiseSam.dispatch(notice.number("baoSamPlayerIdx"));
}

void onLastCard(const ServerMessage& notice, TableInfo&) {
    if (notice.namesSeat())
        event::PlayerBaoMot.dispatch(notice.seat());
}

}  // namespace

void Module::Game::SamLoc::init() {
    // Brings in the play that this game shares with Tien len; without it only the Sam phase would
    // be handled.
    Thirteen::init();
    bindActions({Codes::BaoSam, Codes::BoSam});
    bindTableEvent(Codes::StartBaoSam, onPhaseStart);
    bindTableEvent(Codes::BaoSam, std::bind_front(onDecision, &event::PlayerSubmitBaoSam));
    bindTableEvent(Codes::BoSam, std::bind_front(onDecision, &event::PlayerSubmitBoSam));
    bindTableEvent(Codes::EndBaoSam, onPhaseEnd);
    bindTableEvent(Codes::BaoMot, onLastCard);
}

void Module::Game::SamLoc::afterPlay(const GamerInfo* player, const TableInfo& table) const {
    // A declarer must win every trick, so any play by somebody else breaks the Sam.
    for (const GamerInfo* gamer : table.getGamers()) {
        // The declarer's own plays do not count, and the return keeps it to one event for each
        // play.
        if (gamer != player && gamer->getStatusBaoSam() == GamerInfo::SamDeclared)
            return event::PlayerChanSam.dispatch();
    }
}

void Module::Game::SamLoc::afterResult(const GamerInfo& gamer) const {
    // Players with a rank are passed over; those without one are announced here by their position.
    if (gamer.getRank() == WinnerRank::None)
        event::OnWin.dispatch(PositionManager::getInstance()->getPositionPlaceBy(&gamer), WinnerRank::None);
}

}  // namespace korvani
