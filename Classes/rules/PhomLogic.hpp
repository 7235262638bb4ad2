#pragma once

#include "Classes/rules/Logic.hpp"

namespace korvani {

/// Phom: nothing beats anything. A meld is three or four of a rank, or a run in one suit from A to K.
class Logic::Phom final : public Logic {
public:
    static const Phom* getInstance();
    static const Phom* create() { return getInstance(); }

    Phom();

    GroupType parseType(const Group& group) const override;

    /// For `PhomGroup`: the runs, from the longest of hearts to the shortest of spades, then the sets.
    /// They may overlap.
    std::vector<Group> getGroups(GroupType type, const Group& hand) const override;

    bool isSequenceType(const Group& group, int width) const override;
    std::vector<Group> getSequenceRanks(const Group& hand, int length, int width) const override;
};

}  // namespace korvani
