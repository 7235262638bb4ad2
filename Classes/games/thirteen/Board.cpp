/*
 * Configures the shared shedding board for Tien len. The constructor supplies tables keyed by
 * group type, and create registers the layout classes before it makes the board.
 */
#include "Classes/games/thirteen/Board.hpp"

#include "Classes/games/thirteen/Cards.hpp"
#include "Classes/games/thirteen/Control.hpp"
#include "Classes/games/thirteen/Gamer.hpp"
#include "Classes/games/thirteen/Results.hpp"
#include "Classes/games/thirteen/SettingDialog.hpp"

namespace korvani::thirteen {

using enum GroupType;

// Each fanfare belongs to one group type; DSequence3, Foak and DSequence4 also name a sprite,
// while the six entries with InstantFanfare are treated alike. A group type left out of this table
// has no fanfare set here.
Board::Board()
    : SheddingBoard({
          .fanfares = {{STwo, {2}},
                       {CTwo, {3}},
                       {DSequence3, {4, "3DSSprite"}},
                       {Foak, {5, "foakSprite"}},
                       {DSequence4, {6, "4DSSprite"}},
                       {Instant, InstantFanfare},
                       {DSequence5, InstantFanfare},
                       {DSequence6, InstantFanfare},
                       {SixCouple, InstantFanfare},
                       {Sequence12, InstantFanfare},
                       {FoakOfTwo, InstantFanfare}},
          .instantFallbacks = {DSequence4, DSequence3, Foak},
          .instantLoser = WinnerRank::Fourth,
          .highlights = {DSequence4, Foak, DSequence3, STwo},
      }) {}

Board* Board::create() {
    // Registration comes first, so that a layout read from here on resolves names such as
    // "Control" to the Tien len classes.
    Cards::registerLoaders();
    Gamer::registerLoaders();
    zk::registerLoader<Control>("Control");
    zk::registerLoader<RankNode::Thirteen>("ThirteenRankNode");
    zk::registerLoader<EarnChip::Thirteen>("EarnChip");
    zk::registerLoader<SettingDialog::Thirteen>("SettingDialog");
    return engine::make<Board>();
}

DialogBase* Board::openSettings(TableInfo* table) const {
    return SettingDialog::Thirteen::openDialog(table);
}

}  // namespace korvani::thirteen
