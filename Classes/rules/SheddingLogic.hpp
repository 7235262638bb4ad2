#pragma once

#include <optional>

#include "Classes/rules/Logic.hpp"

namespace korvani {

/// What Tien len and Sam loc share: the plays are singles, pairs, triples, fours and runs, and the 2s
/// stand above the other ranks.
class SheddingLogic : public Logic {
public:
    GroupType parseType(const Group& group) const override;
    std::vector<Group> getGroups(GroupType type, const Group& hand) const override;

protected:
    /// Adds the rules that hold in both games.
    SheddingLogic(GameType game, std::vector<RankType> rankTypes, int longestRun);

    std::optional<Group> findFourTwos(const Group& hand) const;

    /// The cards of as many pairs as `hand` can form at one time.
    Group pairedCards(const Group& hand) const;

private:
    int longestRun_;
};

}  // namespace korvani
