#include "Classes/games/chinesepoker/status/ResultStep.hpp"

#include "Classes/ui/Widget.hpp"
#include "engine/layout/Timelines.hpp"

namespace korvani::chinesepoker {

using namespace engine;

void ResultStep::showRound(RoundType round) {
    Timelines::play(this, RoundTypeHelper::getAnimationName(round));
}

void ResultStep::clear() {
    stopActions();
    for (Node* child : children())
        child->setVisible(false);
}

void ResultStep::onAssignMember(Members& members) {
    // Bound only so that a layout without one of them is complained of.
    Sprite* picture = nullptr;
    for (const char* name : {"round", "round1", "round2", "round3", "roundAce", "roundEnd"})
        members.bind(name, picture);
}

}  // namespace korvani::chinesepoker
