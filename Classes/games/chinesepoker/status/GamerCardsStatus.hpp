#pragma once

#include "Classes/model/types/WinnerRank.hpp"
#include "Classes/rules/GroupType.hpp"
#include "Classes/ui/PictureSet.hpp"

namespace korvani::chinesepoker {

/// The banner over a whole hand: the name of a special one, or the penalty that it pays.
class GamerCardsStatus : public engine::Node {
public:
    static GamerCardsStatus* create() { return engine::make<GamerCardsStatus>(); }

    void setType(GroupType type, bool hideAll);
    /// A rank that is no penalty leaves the banner as it is.
    void setRank(WinnerRank rank);

private:
    void onAssignMember(engine::Members& members) override;

    PictureSet<GroupType> specials_;
    PictureSet<WinnerRank> penalties_;
};

}  // namespace korvani::chinesepoker
