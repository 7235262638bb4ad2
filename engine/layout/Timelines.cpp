#include "engine/layout/Timelines.hpp"

#include <deque>

#include "engine/action/Actions.hpp"
#include "engine/base/Log.hpp"
#include "engine/layout/Attributes.hpp"
#include "engine/layout/Element.hpp"
#include "engine/scene/Director.hpp"

namespace engine {
namespace {

/// Of two with that name, the one nearer the top.
Node* findBelow(Node* owner, const std::string& name) {
    for (std::deque<Node*> open{owner}; !open.empty(); open.pop_front()) {
        if (Node* found = open.front()->childNamed(name))
            return found;
        for (Node* child : open.front()->children())
            open.push_back(child);
    }
    return nullptr;
}

Action* readChanges(const Attributes& attributes) {
    const float seconds = attributes.number("time", 0);
    std::vector<Action*> changes{act::delay(seconds)};
    if (attributes.has("pos"))
        changes.push_back(act::moveTo(seconds, attributes.place("pos", {})));
    if (attributes.has("scale"))
        changes.push_back(act::scaleTo(seconds, attributes.pair("scale", {})));
    if (attributes.has("rotation"))
        changes.push_back(act::rotateTo(seconds, attributes.number("rotation", 0)));
    if (attributes.has("turn"))
        changes.push_back(act::rotateBy(seconds, attributes.number("turn", 0)));
    if (attributes.has("opacity"))
        changes.push_back(act::fadeTo(seconds, attributes.integer("opacity", 0)));
    if (attributes.has("color"))
        changes.push_back(act::tintTo(seconds, attributes.color("color", {})));
    return act::together(changes);
}

Action* withEase(Action* action, const Attributes& attributes) {
    constexpr std::array Eases{act::easeIn, act::easeOut, act::easeInOut, act::backOut};
    const int ease = attributes.choice("ease", {"in", "out", "inOut", "back"}, -1);
    return ease < 0 ? action : Eases.at(ease)(action);
}

}  // namespace

bool Timelines::play(Node* node, const std::string& name) {
    auto* self = node ? dynamic_cast<Timelines*>(node->userObject()) : nullptr;
    if (!self || !self->byName_.contains(name))
        return false;
    if (self->playing_)
        self->playing_->end();
    self->playing_ = node->run(self->byName_.at(name)->clone());
    return true;
}

void Timelines::add(const Element& timeline) {
    const Attributes attributes(timeline, {});
    std::vector<Action*> parts{act::delay(attributes.number("time", 0))};
    for (const Element& animate : timeline.children)
        parts.push_back(readAnimate(animate));

    const std::string name = attributes.text("name", "");
    byName_[name] =
        attributes.flag("loop", false) ? act::forever(act::together(parts)) : act::together(parts);
    if (attributes.flag("autoplay", false))
        play(owner_, name);
    attributes.reportUnread();
}

/// A node that appears does so when its change starts; one that disappears, when the change is over.
Action* Timelines::readAnimate(const Element& animate) const {
    const std::string* name = animate.find("node");
    Node* node = name ? findBelow(owner_, *name) : owner_;
    if (!node) {
        log::error(animate.file + ".xml: a timeline names the missing node " + *name);
        return act::delay(0);
    }

    const Attributes attributes(animate, node->parent() ? node->parent()->size() : windowSize());
    std::vector<Action*> steps{act::delay(attributes.number("start", 0))};
    if (attributes.flag("visible", false))
        steps.push_back(act::show());
    steps.push_back(withEase(readChanges(attributes), attributes));
    if (!attributes.flag("visible", true))
        steps.push_back(act::hide());
    const bool elsewhere = attributes.has("node");
    attributes.reportUnread();
    return elsewhere ? act::on(node, act::sequence(steps)) : act::sequence(steps);
}

}  // namespace engine
