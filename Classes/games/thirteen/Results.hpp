/*
 * Sets up the rank node and the score stack of Tien len.
 */
#pragma once

#include "Classes/table/results/RankNode.hpp"
#include "Classes/table/results/ScoreStack.hpp"

namespace korvani {

class RankNode::Thirteen final : public zk::Unpausable<RankNode> {
public:
    // Called without extra entries, places leaves just its own ranks.
    Thirteen() : Unpausable(places()) {}

    static Thirteen* create() { return engine::make<Thirteen>(); }
};

class EarnChip::Thirteen final : public ScoreStack {
public:
    static Thirteen* create() { return engine::make<Thirteen>(); }
};

}  // namespace korvani
