#pragma once

#include "Classes/rules/Logic.hpp"

namespace korvani {

/// Mau binh: names and orders the groups of three and five, and knows the special hands of thirteen.
class Logic::ChinesePoker final : public Logic {
public:
    /// The rules at the player's table. Whoever judges several tables constructs an object for each.
    static ChinesePoker* getInstance();
    static ChinesePoker* create() { return getInstance(); }

    ChinesePoker();

    /// The table's ace option: whether a straight with an ace and a 2 is the strongest or the weakest.
    void setChiAce(bool chiAce) { chiAce_ = chiAce; }

    GroupType parseType(const Group& group) const override;
    std::vector<Group> getInstants(const Group& hand) const override;

    /// The cards of each rank under `Single`, `Couple`, `Triple` or `Foak`. Empty for the types that are
    /// not made of such sets: straights, flushes and special hands.
    std::multimap<GroupType, Group> getDetail(GroupType type, const Group& group) const;

private:
    GroupType parseFive(const Group& group) const;
    GroupType parseThirteen(const Group& hand) const;
    bool winsTieBreak(GroupType type, const Group& onTable, const Group& played) const override;

    bool chiAce_ = true;
};

}  // namespace korvani
