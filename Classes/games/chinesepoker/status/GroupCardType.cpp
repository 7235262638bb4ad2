/*
 * Labels a single row with the picture bound to its type, or hides the labels altogether when the
 * caller asks for it.
 */
#include "Classes/games/chinesepoker/status/GroupCardType.hpp"

namespace korvani::chinesepoker {

void GroupCardType::setType(GroupType type, bool hideAll) {
    if (hideAll)
        labels_.hide();
    else
        labels_.show(type);
}

void GroupCardType::onAssignMember(engine::Members& members) {
    using enum GroupType;
    // Nothing has a picture of its own here, so a row without a combination is still labelled. To
    // show no label at all, pass hideAll.
    labels_.bind(members, {{Invalid, "badGroup"},
                           {Nothing, "nothing"},
                           {CoupleSingle, "couple"},
                           {Single2Couple, "2CoupleSingle"},
                           {Triple, "triple"},
                           {SeqNormal, "sequence"},
                           {Suitable, "suitable"},
                           {TripleCouple, "tripleCouple"},
                           {FoakNormal, "foak"},
                           {FoakAce, "foakAce"},
                           {SeqInSuitNormal, "sequenceInSuit"},
                           {SeqInSuitUp, "upSequenceInSuit"}});
}

}  // namespace korvani::chinesepoker
