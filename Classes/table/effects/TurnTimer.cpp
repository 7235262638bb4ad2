/*
 * Fills the badge for a table's turn length, with an extra picture for the ten-second type.
 */
#include "Classes/table/effects/TurnTimer.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

// Kept out of the header, so callers know just the abstract class and get an instance through
// create().
class TurnTimer::Impl final : public TurnTimer {
public:
    void setType(TimerType type) override {
        fastSprite_->setVisible(type == TimerType::Seconds10);
        // The labels stand in the order of TimerType, so a new type needs its text at the matching
        // place.
        timerLabel_->setText(rowOf<const char*>(std::array{"10s", "15s", "30s", "60s"}, type, ""));
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("timerSprite", timerSprite_);
        members.bind("timerLabel", timerLabel_);
        members.bind("fastSprite", fastSprite_);
    }

    Sprite* timerSprite_ = nullptr;
    Label* timerLabel_ = nullptr;
    Sprite* fastSprite_ = nullptr;
};

TurnTimer* TurnTimer::create() {
    return make<Impl>();
}

}  // namespace korvani
