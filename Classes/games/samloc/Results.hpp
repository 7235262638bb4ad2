/*
 * Sets up the rank node and the score stack of Sam loc.
 */
#pragma once

#include "Classes/table/results/RankNode.hpp"
#include "Classes/table/results/ScoreStack.hpp"

namespace korvani {

class RankNode::SamLoc final : public zk::Unpausable<RankNode> {
public:
    // Beyond what Tien len passes to places, DenLang is given a sprite of its own.
    SamLoc() : Unpausable(places({{WinnerRank::DenLang, "denLangSprite"}})) {}

    static SamLoc* create() { return engine::make<SamLoc>(); }
};

class EarnChip::SamLoc final : public ScoreStack {
public:
    static SamLoc* create() { return engine::make<SamLoc>(); }
};

}  // namespace korvani
