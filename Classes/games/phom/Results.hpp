/*
 * Adapts the shared rank display and score stack to Phom, taking the rank pictures from places()
 * and adding only factories.
 */
#pragma once

#include "Classes/table/results/RankNode.hpp"
#include "Classes/table/results/ScoreStack.hpp"

namespace korvani {

class RankNode::Phom final : public zk::Unpausable<RankNode> {
public:
    Phom() : Unpausable(places()) {}

    static Phom* create() { return engine::make<Phom>(); }
};

class EarnChip::Phom final : public ScoreStack {
public:
    static Phom* create() { return engine::make<Phom>(); }
};

}  // namespace korvani
