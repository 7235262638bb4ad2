#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "Classes/model/types/GameType.hpp"
#include "Classes/rules/Group.hpp"
#include "Classes/rules/GroupType.hpp"

namespace korvani {

/// The rules of one game: what a group of cards is, what it may be played over, and which groups a hand
/// holds. An object judges by its own game's card order, whichever game the player is in.
class Logic {
public:
    class Thirteen;
    class SamLoc;
    class ChinesePoker;
    class Phom;

    /// An entry says that a group of the second type may be played over one of the first.
    using Rules = std::multimap<GroupType, GroupType>;

    /// The rules of the current game.
    static const Logic* getInstance();

    /// The rules of any game. Under a game that has none, every group is `Invalid`.
    static const Logic& forGame(GameType game);

    virtual ~Logic() = default;

    const CardHelper& getOrder() const { return order_; }

    /// The ranks in the order in which they follow one another in a run. A rank may come twice.
    const std::vector<RankType>& getRankTypes() const { return rankTypes_; }

    virtual GroupType parseType(const Group& group) const = 0;

    /// Whether `played` may be played over `onTable`.
    bool canBeat(const Group& onTable, const Group& played) const;

    /// Whether two plays tie, which they do in none of the games.
    bool equal(const Group&, const Group&) const { return false; }

    /// The groups of that type in `hand`; none where the game has no finder for it.
    virtual std::vector<Group> getGroups(GroupType type, const Group& hand) const;

    /// The cards with which `hand` wins at once: one group or none.
    virtual std::vector<Group> getInstants(const Group& hand) const;

    void add(GroupType onTable, GroupType played);
    const Rules& getRules() const { return rules_; }
    bool isComparable(GroupType onTable, GroupType played) const;
    /// The types that may be played over `onTable`, in the order added.
    std::vector<GroupType> getCanBeatListFor(GroupType onTable) const;
    /// The types over which `played` may be played, ascending.
    std::vector<GroupType> getBeatableList(GroupType played) const;

    bool isSingle(const Group& group) const;
    bool isCouple(const Group& group) const;
    bool isTriple(const Group& group) const;
    bool isFoak(const Group& group) const;
    bool isSequence(const Group& group) const;
    bool isDSequence(const Group& group) const;
    bool isSuit(const Group& group) const;
    /// Whether the group is a run with `width` cards of each rank.
    virtual bool isSequenceType(const Group& group, int width) const;

    std::vector<Group> getSingles(const Group& hand) const;
    std::vector<Group> getCouples(const Group& hand) const { return getRanks(hand, 2); }
    std::vector<Group> getTriples(const Group& hand) const { return getRanks(hand, 3); }
    std::vector<Group> getFoaks(const Group& hand) const { return getRanks(hand, 4); }
    std::vector<Group> getSequences(const Group& hand, int length) const;
    std::vector<Group> getDSequences(const Group& hand, int length) const;

    /// Rank by rank, every window of `width` neighbouring cards: four 7s hold three pairs, not six.
    std::vector<Group> getRanks(const Group& hand, int width) const;

    /// One run of `length` ranks for each rank that starts one. It takes the weakest `width` cards of
    /// each rank but the last, and the strongest of that one.
    virtual std::vector<Group> getSequenceRanks(const Group& hand, int length, int width) const;

protected:
    static constexpr int ShortestRun = 3;

    Logic(GameType game, std::vector<RankType> rankTypes);

    /// `count` ranks from `first` upwards, the 3 following the 2.
    static std::vector<RankType> ranksFrom(RankType first, int count);

    void add(GroupType onTable, std::initializer_list<GroupType> played);

    /// Decides between two groups of one type that a rule allows over itself: by their biggest cards.
    virtual bool winsTieBreak(GroupType type, const Group& onTable, const Group& played) const;

    /// `getSequenceRanks` without its limits on the length and the width.
    std::vector<Group> findRuns(const Group& hand, int length, int width) const;

private:
    const CardHelper& order_;
    std::vector<RankType> rankTypes_;
    Rules rules_;
};

}  // namespace korvani
