#include "Classes/games/samloc/Gamer.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "engine/layout/Members.hpp"

namespace korvani::samloc {

void Gamer::onRestored() {
    TurnGamer::onRestored();
    if (seating::isInHand(gamer()) && hasAnswered(GamerInfo::SamDeclared))
        showAnswer(true, false);
}

void Gamer::onEndGame() {
    hideTexts();
    TurnGamer::onEndGame();
}

void Gamer::onAssignMember(engine::Members& members) {
    TurnGamer::onAssignMember(members);
    members.bind("nodeTxtBaoSam", nodeTxtBaoSam_);
    members.bind("nodeTxtBoSam", nodeTxtBoSam_);
    members.bind("nodeTxtBaoMot", nodeTxtBaoMot_);
}

void Gamer::onLoaded() {
    TurnGamer::onLoaded();
    hideTexts();
}

void Gamer::onEnter() {
    TurnGamer::onEnter();
    event::PlayerSubmitBaoSam.listen(this, [this](int seat) {
        if (seats(seat))
            showAnswer(true, false);
    });
    event::PlayerSubmitBoSam.listen(this, [this](int seat) {
        if (seats(seat))
            showAnswer(false, true);
    });
    event::StartRaiseSamReconect.listen(this, [this] {
        showAnswer(hasAnswered(GamerInfo::SamDeclared), hasAnswered(GamerInfo::SamDeclined));
    });
    event::EndRaiseSam.listen(this, [this](int declarer) { showAnswer(seats(declarer), false); });
    event::PlayerBaoMot.listen(this, [this](int seat) {
        if (seats(seat))
            nodeTxtBaoMot_->setVisible(!hasAnswered(GamerInfo::SamDeclared));
    });
    // The end of the hand does not reach an empty seat.
    event::LeftTable.listen(this, [this](const GamerInfo* leaver) {
        if (seats(leaver))
            hideTexts();
    });
}

bool Gamer::hasAnswered(int status) const {
    return gamer() && gamer()->getStatusBaoSam() == status;
}

void Gamer::showAnswer(bool declared, bool declined) {
    nodeTxtBaoSam_->setVisible(declared);
    nodeTxtBoSam_->setVisible(declined);
}

void Gamer::hideTexts() {
    showAnswer(false, false);
    nodeTxtBaoMot_->setVisible(false);
}

}  // namespace korvani::samloc
