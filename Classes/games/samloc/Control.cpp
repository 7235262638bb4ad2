/*
 * Puts the local player's two Sam answers on top of the shedding controls. A start or reconnect
 * event brings up the turn bar and the buttons, and a click only sends a request. The buttons go
 * once the answer comes back as an event for the local seat, and the end of declaring then clears
 * the controls according to who declared.
 */
#include "Classes/games/samloc/Control.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/rules/Game.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::samloc {

using namespace engine;
using seating::gamerAt;
using seating::me;

void Control::invisibleGamePlayControls() {
    SheddingControl::invisibleGamePlayControls();
    hideControlForBaoSam();
}

void Control::resumeTurn() {
    // While the question is open, the normal turn must not resume. The event dispatched instead
    // reaches resumeDeclaring here, and the seats, which show the answers already given.
    if (me()->isOnBaoSam() || me()->getStatusBaoSam() == GamerInfo::SamUndecided)
        event::StartRaiseSamReconect.dispatch();
    else
        SheddingControl::resumeTurn();
}

void Control::onAssignMember(Members& members) {
    SheddingControl::onAssignMember(members);
    members.bind("btnBaoSam", btnBaoSam_);
    members.bind("btnHuySam", btnHuySam_);
}

void Control::onResolveControlSelector(Selectors& selectors) {
    SheddingControl::onResolveControlSelector(selectors);
    selectors.bind("onBaoSamClicked", [] {
        playSound(SoundId::PassButton);
        Game::SamLoc::create()->requestBaoSam();
    });
    selectors.bind("onHuySamClicked", [] {
        playSound(SoundId::PassButton);
        Game::SamLoc::create()->requestBoSam();
    });
}

void Control::onEnter() {
    SheddingControl::onEnter();
    event::StartRaiseSam.listen(this, &Control::startDeclaring);
    event::StartRaiseSamReconect.listen(this, &Control::resumeDeclaring);
    event::PlayerSubmitBaoSam.listen(this, [this](int seat) { onAnswer(seat, GamerInfo::SamDeclared); });
    event::PlayerSubmitBoSam.listen(this, [this](int seat) { onAnswer(seat, GamerInfo::SamDeclined); });
    event::EndRaiseSam.listen(this, &Control::onDeclaringOver);
    UIUtils::correctButtonsSize({btnBaoSam_, btnHuySam_});
}

void Control::showControlForBaoSam() {
    for (ControlButton* button : {btnBaoSam_, btnHuySam_}) {
        button->setEnabled(true);
        button->setVisible(true);
    }
}

void Control::hideControlForBaoSam() {
    btnBaoSam_->setVisible(false);
    btnHuySam_->setVisible(false);
}

void Control::startDeclaring() {
    hideAllControls();
    startTurnBar();
    showControlForBaoSam();
}

void Control::resumeDeclaring() {
    hideAllControls();
    // Everything is hidden before this test, so a player with no time left, or not being asked,
    // sees no controls.
    if (me()->getCurrentTimeOut() <= 0 || !me()->isOnBaoSam())
        return;
    startTurnBar();
    // A player who has already answered gets the bar back, but not the buttons.
    if (me()->getStatusBaoSam() == GamerInfo::SamUndecided)
        showControlForBaoSam();
}

void Control::onAnswer(int seat, int status) {
    // Every seat's answer arrives here, and only the local player's may take the buttons away.
    if (gamerAt(seat) != me())
        return;
    me()->setStatusBaoSam(status);
    hideControlForBaoSam();
}

// The local player is tested first, because a local declarer would also pass the second test. A
// seat number without a gamer matches neither branch.
void Control::onDeclaringOver(int declarer) {
    // With no declarer it is the first turn that clears the bar.
    if (gamerAt(declarer) == me())
        standDown();
    else if (gamerAt(declarer))
        hideAllControls();
}

}  // namespace korvani::samloc
