#pragma once

#include "Classes/model/types/WinnerRank.hpp"
#include "Classes/ui/PictureSet.hpp"

namespace korvani {

/// The badge that tells how a seat's hand ended.
class RankNode : public engine::Node {
public:
    class Thirteen;
    class ChinesePoker;
    class SamLoc;
    class Phom;

    /// The layout member that shows each rank.
    using Pictures = PictureSet<WinnerRank>::Names;

    explicit RankNode(Pictures pictures) : pictures_(std::move(pictures)) {}

    /// Pops up the picture of `rank`. The badge shows nothing for a rank that has none.
    void play(WinnerRank rank);

protected:
    /// The four places, the win and the dead hand, and any `more`.
    static Pictures places(Pictures more = {});

    void onAssignMember(engine::Members& members) override { sprites_.bind(members, pictures_); }

private:
    Pictures pictures_;
    PictureSet<WinnerRank> sprites_;
};

}  // namespace korvani
