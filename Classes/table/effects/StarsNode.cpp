/*
 * Shows a level as a pattern of five star sprites and turns them so that the visible ones stay
 * evenly spread. The rotations found in the layout are kept at loading, and updateStars works from
 * a copy of them.
 */
#include "Classes/table/effects/StarsNode.hpp"

#include "Classes/model/types/EnumTable.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

// The rows follow the order of ExperienceType, and updateStars reads five characters of the chosen
// row.
constexpr std::array<std::string_view, 6> StarsByLevel{".....", "..*..", ".*.*.", ".***.", "**.**", "*****"};

}  // namespace

void StarsNode::onAssignMember(Members& members) {
    members.bind("starSprite1", stars_[0]);
    members.bind("starSprite2", stars_[1]);
    members.bind("starSprite3", stars_[2]);
    members.bind("starSprite4", stars_[3]);
    members.bind("starSprite5", stars_[4]);
}

void StarsNode::onLoaded() {
    // Without this record, repeated updates would halve angles that were already halved.
    std::ranges::transform(stars_, layoutRotations_.begin(), &Node::rotation);
}

void StarsNode::updateStars(ExperienceType level) {
    auto rotations = layoutRotations_;
    if (level == ExperienceType::TwoStars || level == ExperienceType::FourStars) {
        // The others close the gap that the middle star leaves.
        rotations[1] /= 2;
        rotations[3] /= 2;
        // With layout rotations of 20 and -20 and a delta of 20, the four stars stand at 30, 10,
        // -10 and -30, again 20 apart.
        rotations[0] = rotations[1] + getDeltaRotation();
        rotations[4] = rotations[3] - getDeltaRotation();
    }
    const std::string_view shown = rowOf(StarsByLevel, level, StarsByLevel.front());
    for (std::size_t index = 0; index < StarCount; ++index) {
        stars_[index]->setVisible(shown[index] == '*');
        stars_[index]->setRotation(rotations[index]);
    }
}

}  // namespace korvani
