/*
 * Sets up the shared shedding board for Sam Loc. The constructor hands the base its rules for
 * fanfares, highlights and empty hands, and create registers the game's widgets before building
 * the board. Once entered, the board answers a PlayerChanSam event with an animation and a burst,
 * and clears the played cards a while after the game ends.
 */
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

// Seconds between the end of a game and the dispatch of ClearPlayCard.
constexpr float LastPlaySeconds = 3;

}  // namespace

// Six types share InstantFanfare, while the first three have entries of their own. Highlights are
// a separate list: CTwo has a fanfare but isn't highlighted.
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
          .highlightsOverlap = true,
          .fansEmptyHands = false,
          .emptyHandLocks = false,
      }) {}

Board* Board::create() {
    Cards::registerLoaders();
    Gamer::registerLoaders();
    // The Phom board registers its classes under "Control", "EarnChip" and "SettingDialog" too, so
    // this must run again for every new board, ahead of make.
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
    // Nothing cancels it: the server shows the results for longer than this before the next hand.
    event::OnEndGame.listen(this,
                            [this] { after(LastPlaySeconds, [] { event::ClearPlayCard.dispatch(); }); });
}

}  // namespace korvani::samloc
