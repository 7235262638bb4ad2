#pragma once

#include <vector>

#include "Classes/table/results/EarnChip.hpp"

namespace korvani {

/// Earned chips as a pile of amounts, the newest at the bottom.
class ScoreStack : public EarnChip {
public:
    /// Takes the amount off the player's record, so that it is never shown twice. It goes after three
    /// seconds, unless the player has finished the hand.
    void show(GamerInfo* gamer) override;
    void reset() override;

protected:
    void onAssignMember(engine::Members& members) override;

private:
    engine::Label* chipItemTemp_ = nullptr;
    std::vector<engine::Node*> items_;
};

}  // namespace korvani
