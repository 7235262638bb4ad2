#include "Classes/ui/actions/LabelFromTo.hpp"

#include "engine/base/Text.hpp"
#include "engine/render/Label.hpp"

namespace korvani {

LabelFromTo* LabelFromTo::create(float seconds, float from, float to, std::string pattern) {
    auto* action = engine::make<LabelFromTo>(seconds);
    action->from_ = from;
    action->to_ = to;
    action->pattern_ = std::move(pattern);
    return action;
}

void LabelFromTo::update(float progress) {
    if (auto* label = dynamic_cast<engine::Label*>(&target()))
        label->setText(engine::format(pattern_.c_str(), engine::mix(from_, to_, progress)));
}

}  // namespace korvani
