#include "Classes/games/samloc/Board.hpp"

#include "Classes/games/samloc/Cards.hpp"
#include "Classes/games/samloc/Control.hpp"
#include "Classes/games/samloc/Gamer.hpp"
#include "Classes/games/samloc/Results.hpp"
#include "Classes/games/samloc/SettingDialog.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::samloc {

using namespace engine;
using enum GroupType;

namespace {

constexpr float LastPlaySeconds = 3;

}  // namespace

Board::Board()
    : SheddingBoard({
          .fanfares = {{STwo, {2}},
                       {CTwo, {3}},
                       {Foak, {5, "foakSprite"}},
                       {Instant, InstantFanfare},
                       {FiveCouple, InstantFanfare},
                       {Sequence10, InstantFanfare},
                       {FoakOfTwo, InstantFanfare},
                       {SameColor, InstantFanfare},
                       {TreeTriple, InstantFanfare}},
          .instantLoser = WinnerRank::Dead,
          .highlights = {Foak, STwo},
      }) {}

Board* Board::create() {
    Cards::registerLoaders();
    Gamer::registerLoaders();
    zk::registerLoader<Control>("Control");
    zk::registerLoader<RankNode::SamLoc>("SamLocRankNode");
    zk::registerLoader<EarnChip::SamLoc>("EarnChip");
    zk::registerLoader<SettingDialog::SamLoc>("SettingDialog");
    return make<Board>();
}

DialogBase* Board::openSettings(TableInfo* table) const {
    return SettingDialog::SamLoc::openDialog(table);
}

void Board::onAssignMember(Members& members) {
    SheddingBoard::onAssignMember(members);
    members.bind("chanSamSprite", chanSamSprite_);
}

void Board::onEnter() {
    SheddingBoard::onEnter();
    event::PlayerChanSam.listen(this, [this] {
        animation(chanSamSprite_);
        burst();
    });
    event::OnEndGame.listen(this, &Board::clearSoon);
    event::PlayCards.listen(this, &Board::cancelClearing);
}

void Board::clearSoon() {
    cancelClearing();
    clearing_ =
        run(act::sequence({act::delay(LastPlaySeconds), act::call([] { event::ClearPlayCard.dispatch(); })}));
}

void Board::cancelClearing() {
    if (clearing_)
        clearing_->end();
}

}  // namespace korvani::samloc
