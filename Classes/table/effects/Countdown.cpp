#include "Classes/table/effects/Countdown.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani::countdown {

using namespace engine;

Action* paced(Action* action) {
    return act::paced(action, act::pace::Countdown);
}

Action* tints(float seconds) {
    // Each change of colour is paced on its own, so that it is whole at its moment.
    return act::sequence({act::delay(0.4f * seconds), paced(act::tintTo(0.1f * seconds, colors::Yellow)),
                          act::delay(0.2f * seconds), paced(act::tintTo(0.1f * seconds, colors::Red))});
}

}  // namespace korvani::countdown
