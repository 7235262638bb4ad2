/*
 * Gives the shared rank display its pictures for three outcomes: win, draw and dead.
 */
#pragma once

#include "Classes/table/results/RankNode.hpp"

namespace korvani {

class RankNode::ChinesePoker final : public RankNode {
public:
    static ChinesePoker* create() { return engine::make<ChinesePoker>(); }

    ChinesePoker()
        : RankNode({{WinnerRank::Win, "winSprite"},
                    {WinnerRank::Draw, "drawSprite"},
                    {WinnerRank::Dead, "deadSprite"}}) {}
};

}  // namespace korvani
