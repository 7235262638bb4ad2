/*
 * Picks the picture for a rank and lets it spring from nothing to full size in 0.3 seconds.
 */
#include "Classes/table/results/RankNode.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float PopSeconds = 0.3f;

}  // namespace

void RankNode::play(WinnerRank rank) {
    setVisible(true);
    Sprite* sprite = sprites_.show(rank);
    // The node itself stays visible here, with no picture to animate.
    if (!sprite)
        return;
    sprite->setScale(0);
    sprite->run(act::elasticOut(act::scaleTo(PopSeconds, 1)));
}

RankNode::Pictures RankNode::places(Pictures more) {
    using enum WinnerRank;
    // The names must match the layout's members letter for letter, "3thSprite" included. A
    // caller's own entries stay in front of these.
    more.insert(more.end(), {{First, "1stSprite"},
                             {Second, "2ndSprite"},
                             {Third, "3thSprite"},
                             {Fourth, "4thSprite"},
                             {Win, "winSprite"},
                             {Dead, "deadSprite"}});
    return more;
}

}  // namespace korvani
